// The record of every call the game makes to an outside service (publisher SDK, analytics services) and
// of every event such a service sends back (ads shown and hidden, readiness). Tests assert on it; a
// session can be inspected afterwards because every record is also appended as one JSON line to
// "<data folder>/analytics.jsonl" (see data_folder.h):
//   {"time":12.5,"frame":750,"service":"EventAnalytics","call":"addDesignEvent","args":["PackStart3"]}
// Arguments are texts, numbers written with the invariant culture, booleans as "True" / "False".
// The file stays open between records (it is opened again when the data folder changes) and each record
// is appended whole by one write; a line the disk cannot take whole is cut off again. A file found ending
// in a line cut short (a full disk, a killed run) has that tail moved to "analytics.jsonl.torn" when it is
// opened, so every line stays one JSON record. A write that fails is reported once and recording goes on.
//
// The file is rotated so that a long run's log stays bounded: before a record would take it past
// rotateBytes() (4 MiB unless set), "analytics.jsonl" becomes "analytics.1.jsonl", an older
// "analytics.1.jsonl" becomes "analytics.2.jsonl" and so on up to kKeptOldFiles (3), the oldest being
// dropped, and the record starts a new file. A file is rotated between records, so every old file holds
// whole lines; a single record longer than the limit gets a file of its own.
//
// In memory only the latest keptCalls() records are kept (4096 unless set), so a long run does not grow.
// The record and its switches belong to the current engine: a new engine starts with an empty record
// and the file on.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ServiceCall {
    std::string service;
    std::string call;
    std::vector<std::string> args;
    float time = 0;  // unscaled seconds
    int64_t frame = 0;
    // "service.call(arg1, arg2)"
    std::string text() const;
};

class ServiceLog {
  public:
    static void record(std::string service, std::string call, std::vector<std::string> args = {});
    static const std::vector<ServiceCall>& calls();
    static std::vector<ServiceCall> callsOf(const std::string& service);
    // The text() of each call of a service (all services when empty), in order.
    static std::vector<std::string> texts(const std::string& service = "");
    static void clear();

    // The JSON-lines file: on by default, in the data folder in use at the time of each write.
    static void setFileEnabled(bool on);
    static bool fileEnabled();
    static std::filesystem::path file();
    // The n-th older file, "analytics.<n>.jsonl" (n from 1, the newest of them).
    static std::filesystem::path oldFile(int n);

    static constexpr size_t kDefaultRotateBytes = size_t(4) << 20;
    static constexpr int kKeptOldFiles = 3;
    // The size past which the file is rotated (at least 1 byte).
    static void setRotateBytes(size_t bytes);
    static size_t rotateBytes();

    // How many of the latest records calls() keeps; 0 keeps none.
    static void setKeptCalls(size_t count);
    static size_t keptCalls();

    // Clears the record and turns the file back on; for tests.
    static void reset();
};

}  // namespace engine
