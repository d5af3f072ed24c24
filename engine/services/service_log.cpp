/*
 * Keeps a bounded list of service calls in memory and appends each call as a JSON line to a file
 * in the data folder. A call is stamped with time and frame, goes to the file while the file is
 * on, and is then stored in the list. Writing first makes sure the right file is open, which also
 * repairs a last line that was cut short, and rotates the files when the size limit would be
 * passed. Everything shares one state object belonging to the engine. A file failure does not stop
 * the in-memory record.
 */
#include "engine/services/service_log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/log/log.h"
#include "engine/scene/engine_state.h"
#include "engine/settings/data_folder.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr size_t kDefaultKeptCalls = 4096;

// The destructor closes fd, so exactly one LogState may own it: a copy would close the same
// descriptor twice.
struct LogState {
    std::vector<ServiceCall> calls;
    size_t keptCalls = kDefaultKeptCalls;
    bool fileEnabled = true;
    // Set by the first failure and cleared only by reset(), so a full disk gives one error line,
    // not one per record.
    bool reportedFailure = false;
    // The JSON-lines file, kept open between records; reopened when the data folder changes.
    int fd = -1;
    std::filesystem::path openPath;
    size_t fileSize = 0;  // of the open file
    size_t rotateBytes = ServiceLog::kDefaultRotateBytes;
    std::string line;

    // Clearing openPath along with fd makes the next openFile() open the file again. Harmless when
    // nothing is open, because fd is then -1.
    void closeFile() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        openPath.clear();
    }
    ~LogState() { closeFile(); }
};

LogState& state() {
    return engineState<LogState>();
}

void reportFailure(const std::string& what) {
    LogState& s = state();
    if (!s.reportedFailure) Log::error("ServiceLog: " + what);
    s.reportedFailure = true;
}

// write() may take fewer bytes than asked: if 60 of 100 are taken, the next round writes the other
// 40. After a false return, part of the data may already be in the file.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

// A file whose last line has no end (a write cut short by a full disk or a kill) would have the next
// record glued onto it. That tail is moved to "<file>.torn" and cut off, so every line stays one record.
void setTornTailAside(int fd, const std::filesystem::path& path) {
    struct stat info;
    if (::fstat(fd, &info) != 0 || info.st_size == 0) return;
    const off_t size = info.st_size;
    char last = 0;
    if (::pread(fd, &last, 1, size - 1) != 1 || last == '\n') return;
    // Back to just after the last line end.
    char chunk[4096];
    off_t cut = 0;
    // Reads backwards in chunks: for 10000 bytes the ranges start at 5904, 1808 and 0. If no line
    // end is found, cut stays 0 and the whole file is the tail.
    for (off_t end = size; end > 0 && cut == 0;) {
        const off_t start = std::max<off_t>(0, end - off_t(sizeof chunk));
        const ssize_t count = ::pread(fd, chunk, size_t(end - start), start);
        if (count != end - start) return;
        for (ssize_t i = count - 1; i >= 0; --i) {
            if (chunk[i] == '\n') {
                // For "ab\ncd" the line end is at 2, so cut is 3 and the tail is "cd".
                cut = start + i + 1;
                break;
            }
        }
        end = start;
    }
    std::filesystem::path tornPath = path;
    tornPath += ".torn";
    const int torn = ::open(tornPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    bool saved = torn >= 0;
    for (off_t at = cut; saved && at < size;) {
        const ssize_t count = ::pread(fd, chunk, size_t(std::min<off_t>(sizeof chunk, size - at)), at);
        saved = count > 0 && writeAll(torn, chunk, size_t(count));
        at += count;
    }
    // Gives the tail its own line end, so tails saved at different times stay on separate lines.
    saved = saved && writeAll(torn, "\n", 1);
    if (torn >= 0) ::close(torn);
    if (::ftruncate(fd, cut) != 0) {
        reportFailure("cannot cut the torn last line of " + path.string());
        return;
    }
    Log::warning("ServiceLog: " + path.string() + " ended in a line cut short (" +
                 std::to_string(size - cut) + " bytes); " +
                 (saved ? "moved it to " + tornPath.string() : "dropped it"));
}

bool openFile(const std::filesystem::path& path) {
    LogState& s = state();
    if (s.fd >= 0 && s.openPath == path) return true;
    s.closeFile();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // O_APPEND puts every write at the current end, also after a truncate. Reading is needed too,
    // because setTornTailAside() uses the same descriptor.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    s.fd = fd;
    s.openPath = path;
    setTornTailAside(fd, path);
    struct stat info;
    // Measured after the repair, which may have shortened the file.
    s.fileSize = ::fstat(fd, &info) == 0 ? size_t(info.st_size) : 0;
    return true;
}

// Moves the open file to "analytics.1.jsonl" (the older ones one number up, the oldest dropped) and
// opens a new one. A rename that fails leaves the file as it is, reported once, and appending goes on.
bool rotate(const std::filesystem::path& path) {
    LogState& s = state();
    // Without closing first, openFile() would see the same path as still open and go on writing
    // into the renamed file.
    s.closeFile();
    std::error_code ec;
    std::filesystem::remove(ServiceLog::oldFile(ServiceLog::kKeptOldFiles), ec);
    // Goes from the highest number down so nothing is overwritten before it has moved: 2 becomes
    // 3, then 1 becomes 2, and the current file then becomes 1.
    for (int n = ServiceLog::kKeptOldFiles - 1; n >= 1; --n) {
        const auto from = ServiceLog::oldFile(n);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, ServiceLog::oldFile(n + 1), ec);
    }
    std::filesystem::rename(path, ServiceLog::oldFile(1), ec);
    if (ec) reportFailure("cannot rotate " + path.string() + ": " + ec.message());
    return openFile(path);
}

void append(const ServiceCall& c) {
    LogState& s = state();
    const auto path = ServiceLog::file();
    if (!openFile(path)) {
        reportFailure("cannot append to " + path.string());
        return;
    }
    nlohmann::json record = {
        {"time", c.time}, {"frame", c.frame}, {"service", c.service}, {"call", c.call}, {"args", c.args}};
    // With the replace handler, bytes that are not UTF-8 become replacement characters; by default
    // dump() would throw on them.
    s.line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    s.line += '\n';
    // With a limit of 100 and 80 bytes in the file, a line of 20 still fits and one of 21 rotates
    // first. An empty file is not rotated, since that would gain nothing for an overlong record.
    if (s.fileSize > 0 && s.fileSize + s.line.size() > s.rotateBytes && !rotate(path)) {
        reportFailure("cannot append to " + path.string());
        return;
    }
    // One write per line; a line the disk could not take whole is cut off again.
    struct stat before;
    const bool sized = ::fstat(s.fd, &before) == 0;
    if (!writeAll(s.fd, s.line.data(), s.line.size())) {
        // If the partial line cannot be cut off, closing makes the next record reopen the file,
        // and openFile() then sets that line aside.
        if (sized && ::ftruncate(s.fd, before.st_size) != 0) s.closeFile();
        reportFailure("cannot append to " + path.string());
        return;
    }
    s.fileSize = sized ? size_t(before.st_size) + s.line.size() : s.fileSize + s.line.size();
}

}  // namespace

std::string ServiceCall::text() const {
    std::string out = service + "." + call + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i];
    }
    return out + ")";
}

void ServiceLog::record(std::string service, std::string call, std::vector<std::string> args) {
    ServiceCall c;
    c.service = std::move(service);
    c.call = std::move(call);
    c.args = std::move(args);
    c.time = Time::unscaledTime();
    c.frame = Time::frameCount();
    LogState& s = state();
    if (s.fileEnabled) append(c);
    if (s.keptCalls == 0) return;
    // Makes room for one more: with a limit of 4 and 4 held, the last 3 stay. The check for 0
    // above keeps the subtraction from wrapping round.
    if (s.calls.size() >= s.keptCalls) s.calls.erase(s.calls.begin(), s.calls.end() - (s.keptCalls - 1));
    s.calls.push_back(std::move(c));
}

// Refers to the live list, so a later record() or clear() can invalidate its elements.
const std::vector<ServiceCall>& ServiceLog::calls() {
    return state().calls;
}

std::vector<ServiceCall> ServiceLog::callsOf(const std::string& service) {
    std::vector<ServiceCall> out;
    for (const auto& c : state().calls)
        if (c.service == service) out.push_back(c);
    return out;
}

std::vector<std::string> ServiceLog::texts(const std::string& service) {
    std::vector<std::string> out;
    for (const auto& c : state().calls)
        if (service.empty() || c.service == service) out.push_back(c.text());
    return out;
}

void ServiceLog::clear() {
    state().calls.clear();
}

void ServiceLog::setFileEnabled(bool on) {
    state().fileEnabled = on;
    if (!on) state().closeFile();
}

// Lowering the limit drops the oldest records at once; raising it brings none back.
void ServiceLog::setKeptCalls(size_t count) {
    LogState& s = state();
    s.keptCalls = count;
    if (s.calls.size() > count) s.calls.erase(s.calls.begin(), s.calls.end() - ptrdiff_t(count));
}
size_t ServiceLog::keptCalls() {
    return state().keptCalls;
}
bool ServiceLog::fileEnabled() {
    return state().fileEnabled;
}
std::filesystem::path ServiceLog::file() {
    return dataFolder() / "analytics.jsonl";
}
std::filesystem::path ServiceLog::oldFile(int n) {
    return dataFolder() / ("analytics." + std::to_string(n) + ".jsonl");
}

void ServiceLog::setRotateBytes(size_t bytes) {
    state().rotateBytes = std::max<size_t>(1, bytes);
}
size_t ServiceLog::rotateBytes() {
    return state().rotateBytes;
}

void ServiceLog::reset() {
    LogState& s = state();
    s.closeFile();
    s.calls.clear();
    s.keptCalls = kDefaultKeptCalls;
    s.rotateBytes = kDefaultRotateBytes;
    s.fileEnabled = true;
    s.reportedFailure = false;
}

}  // namespace engine
