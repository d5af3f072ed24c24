// Engine log: info, warning, error and exception lines with an optional context object.
// Texts and context names are written escaped: control characters other than line breaks and tabs, and
// bytes that are not well-formed UTF-8, appear as \xNN (C1 control characters as \u0080 .. \u009F).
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

    // Adds a sink that receives every line from now on; returns an id for removeSink. The standard
    // error sink is on at start ("[Level] text (context)") and switched separately.
    static int addSink(Sink sink);
    static void removeSink(int id);
    static void setStandardErrorSink(bool on);
    static bool standardErrorSink();

    // How a context object's name is read; installed by the scene module (this module sits below it).
    using ContextNamer = std::string (*)(const Object*);
    static void setContextNamer(ContextNamer namer);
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
    bool previousStandardError_ = true;
};

// Formats a value with the invariant culture: booleans "True"/"False", floats as the shortest text that
// reads back to the same value, '.' as decimal separator whatever the locale ("1", "0.1", "1.5E+20",
// "NaN", "Infinity", "-Infinity").
std::string invariant(bool value);
std::string invariant(float value);
std::string invariant(double value);

}  // namespace engine
