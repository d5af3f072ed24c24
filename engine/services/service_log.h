// The record of every call the game makes to an outside service (publisher SDK, analytics services) and
// of every event such a service sends back (ads shown and hidden, readiness). Tests assert on it; a
// session can be inspected afterwards because every record is also appended as one JSON line to
// "<data folder>/analytics.jsonl" (see data_folder.h):
//   {"time":12.5,"frame":750,"service":"EventAnalytics","call":"addDesignEvent","args":["PackStart3"]}
// Arguments are texts, numbers written with the invariant culture, booleans as "True" / "False".
// The file is opened, appended and closed per record; a write that fails is reported once and the
// in-memory record goes on.
#pragma once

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

    // Clears the record and turns the file back on; for tests.
    static void reset();
};

}  // namespace engine
