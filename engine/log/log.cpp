/*
 * Turns messages into escaped lines and delivers them to standard error and to registered sinks.
 * The level helpers all go through Log::write, which builds the line without a lock and then
 * delivers it under the one mutex in LogState. The on/off flags and the context namer are atomics,
 * so they are read without that mutex. LogCapture is itself a sink: it stores copies of lines
 * under a mutex of its own and answers queries from them. The invariant overloads are independent
 * of this state.
 */
#include "engine/log/log.h"

#include <execinfo.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct LogState {
    // Recursive so that a sink may itself log without deadlocking the thread.
    std::recursive_mutex mutex;
    // Ids only grow, so the map's key order is also the order in which sinks were added and are
    // called.
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool standardError = true;
};

// A function-local static is built on first use, so logging also works while other translation
// units are still initializing their globals.
LogState& state() {
    static LogState s;
    return s;
}

std::atomic<bool> gEnabled{true};
std::atomic<Log::ContextNamer> gNamer{nullptr};
std::atomic<bool> gStackTraces{false};

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    // Reached only when the value is none of the enumerators.
    return "Info";
}

std::string stackTrace() {
    void* frames[48];
    const int n = backtrace(frames, 48);
    std::string out;
    char** symbols = backtrace_symbols(frames, n);
    // A failed symbol lookup yields an empty trace, so the log line itself still goes out.
    if (!symbols) return out;
    // Skip the frames of the log itself.
    for (int k = 3; k < n; ++k) {
        out += "\n  at ";
        out += symbols[k];
    }
    // backtrace_symbols returns the pointers and their strings in one malloc block, so a single
    // free releases everything.
    free(symbols);
    return out;
}

void writeStandardError(const LogLine& line) {
    std::string text = "[";
    text += levelName(line.level);
    text += "] ";
    text += line.text;
    if (!line.contextName.empty()) {
        text += " (";
        text += line.contextName;
        text += ")";
    }
    text += '\n';
    // The line is assembled first and written in one call, so other stdio writers cannot land in
    // the middle of it.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void appendHexByte(std::string& out, unsigned char b) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[b >> 4];
    out += digits[b & 15];
}

// Length of the well-formed UTF-8 sequence starting at text[i] (overlong forms, surrogates and values
// past U+10FFFF are not), or 0.
size_t utf8SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // Leads 0xC0 and 0xC1 could only start overlong forms, so the two-byte range begins at 0xC2.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // The second byte's range carries the special cases: after 0xE0 or 0xF0 a lower value
        // would be overlong, after 0xED a higher one would be a surrogate, and after 0xF4 a higher
        // one would pass U+10FFFF.
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Must come before the continuation bytes are read, since a sequence cut off by the end of the
    // text would be read out of bounds.
    if (i + n > text.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// Log text comes partly from outside (file contents, names): control characters other than line breaks
// and tabs, and bytes that are not UTF-8, are written as \xNN (C1 controls as \u00NN), so a line can
// neither carry raw bytes nor drive a terminal.
std::string escapeLogText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The loop header has no increment; each branch advances i by the bytes it consumed.
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if ((b < 0x20 && b != '\n' && b != '\t') || b == 0x7F)
                appendHexByte(out, b);
            else
                out += char(b);
            ++i;
            continue;
        }
        const size_t n = utf8SequenceLength(text, i);
        if (n == 0) {
            // Only one byte is consumed, so a bad lead does not swallow valid text after it: bytes
            // C3 41 become \xC3 followed by A.
            appendHexByte(out, b);
            ++i;
        } else if (n == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            out += "\\u00";
            out += "89ABCDEF"[(static_cast<unsigned char>(text[i + 1]) >> 4) - 8];
            out += "0123456789ABCDEF"[static_cast<unsigned char>(text[i + 1]) & 15];
            i += 2;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

template <class F>
std::string formatFloat(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string out(buffer, result.ptr);
    // NaN and the infinities have returned above, so an 'e' here can only be the exponent marker.
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

}  // namespace

void Log::info(std::string_view text, const Object* context) {
    write(LogLevel::Info, text, context);
}
void Log::warning(std::string_view text, const Object* context) {
    write(LogLevel::Warning, text, context);
}
void Log::error(std::string_view text, const Object* context) {
    write(LogLevel::Error, text, context);
}
void Log::exception(const std::exception& e, const Object* context) {
    write(LogLevel::Exception, e.what(), context);
}

void Log::write(LogLevel level, std::string_view text, const Object* context) {
    // Tested before any escaping or naming, so a disabled log costs little more than this load.
    if (!gEnabled.load(std::memory_order_relaxed)) return;
    LogLine line;
    line.level = level;
    line.text = escapeLogText(text);
    // The namer is loaded once, so the pointer tested for null is the same one that is called.
    if (context)
        if (auto namer = gNamer.load(std::memory_order_relaxed))
            line.contextName = escapeLogText(namer(context));
    if (gStackTraces.load(std::memory_order_relaxed) &&
        (level == LogLevel::Error || level == LogLevel::Exception))
        line.text += stackTrace();
    auto& s = state();
    // Held until every sink has run, so all sinks see lines from different threads in the same
    // order; a slow sink delays other logging threads.
    std::lock_guard lock(s.mutex);
    if (s.standardError) writeStandardError(line);
    for (auto& [id, sink] : s.sinks)
        sink(line);
}

void Log::setContextNamer(ContextNamer namer) {
    gNamer = namer;
}

void Log::setEnabled(bool enabled) {
    gEnabled = enabled;
}
bool Log::enabled() {
    return gEnabled;
}
void Log::setStackTraces(bool on) {
    gStackTraces = on;
}

int Log::addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // An unknown id is ignored. Because write delivers under this mutex, no other thread is still
    // inside the sink when this returns.
    s.sinks.erase(id);
}

void Log::setStandardErrorSink(bool on) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.standardError = on;
}

bool Log::standardErrorSink() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.standardError;
}

LogCapture::LogCapture(bool silenceStandardError) {
    // The sink captures this, so the object must stay at its address until the destructor removes
    // it. Adding it before silencing standard error means no line in between is missed.
    sinkId_ = Log::addSink([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
    if (silenceStandardError) {
        previousStandardError_ = Log::standardErrorSink();
        Log::setStandardErrorSink(false);
        silenced_ = true;
    }
}

LogCapture::~LogCapture() {
    // Removal comes first because the sink uses mutex_ and lines_, which are destroyed after this
    // body. The saved standard error setting is then put back, so overlapping captures must end in
    // reverse order of creation.
    Log::removeSink(sinkId_);
    if (silenced_) Log::setStandardErrorSink(previousStandardError_);
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (auto& l : lines_)
        out.push_back(l.text);
    return out;
}

// Leaves locking to count; mutex_ is not recursive, so taking it here as well would deadlock.
bool LogCapture::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

bool LogCapture::containsLevel(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one, and an empty
// fragment matches every line.
size_t LogCapture::count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

std::string invariant(bool value) {
    return value ? "True" : "False";
}
std::string invariant(float value) {
    return formatFloat(value);
}
std::string invariant(double value) {
    return formatFloat(value);
}

}  // namespace engine
