// Engine log: info, warning, error and exception lines with an optional context object.
// Thread-safe. Off switch (the game turns logging off at start unless debugging), a stack-trace mode,
// and sinks: standard error by default, and a capture sink for tests.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string contextName;  // name of the context object, empty when none
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void info(std::string_view text, const Object* context = nullptr);
    static void warning(std::string_view text, const Object* context = nullptr);
    static void error(std::string_view text, const Object* context = nullptr);
    static void exception(const std::exception& e, const Object* context = nullptr);
    static void write(LogLevel level, std::string_view text, const Object* context = nullptr);

    // When disabled nothing reaches the sinks.
    static void setEnabled(bool enabled);
    static bool enabled();
    // Appends a captured stack trace to error and exception lines.
    static void setStackTraces(bool on);

    // Replaces every sink; returns an id for removeSink. The standard error sink is installed at start.
    static int addSink(Sink sink);
    static void removeSink(int id);
    static void setStandardErrorSink(bool on);
};

// Collects every line while alive; for tests. Also silences standard error while capturing.
class LogCapture {
public:
    explicit LogCapture(bool silenceStandardError = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> texts() const;
    bool contains(std::string_view fragment) const;
    bool containsLevel(LogLevel level, std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int sinkId_ = -1;
    bool silenced_ = false;
};

// Formats a value with the invariant culture: booleans "True"/"False", floats as shortest round trip.
std::string invariant(bool value);
std::string invariant(float value);
std::string invariant(double value);

}  // namespace engine
