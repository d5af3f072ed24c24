/*
 * Holds named ints, floats and strings in memory and keeps them in one JSON file. The constructor
 * loads and checks the file; setters and deletions mark the store as changed and, with automatic
 * saving on, save it. A save either writes at once or hands a copy of the values to a background
 * thread, and both ways produce the same text and replace the file atomically. The thread leaves
 * its results under a mutex, and the store collects them on a later save or flush. A file that
 * exists but cannot be read blocks saving, so it is never overwritten.
 */
#include "engine/settings/settings.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/content/json_nesting.h"
#include "engine/log/log.h"
#include "engine/settings/data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using FileJson = nlohmann::json;
using StoredValue = std::variant<std::int32_t, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
using KeptSection = Settings::KeptSection;

// parse() accepts exactly this number and load() moves other files aside as corrupt, so raising it
// turns away the files players already have. A new top-level section does not need a new number,
// because unknown sections are kept.
constexpr int kFormat = 1;
constexpr const char* kFormatField = "format";
// One object per type, in the order of StoredValue's alternatives.
constexpr const char* kSections[] = {"ints", "floats", "strings"};
// Counted in bytes of the input, before escaping, so the text in the message can be longer.
constexpr std::size_t kMaxDescribedBytes = 64;

std::string errorText(int error) {
    return std::generic_category().message(error);
}

std::string inQuotes(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// The exact rules of RFC 3629, which is also what the parser accepts.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        // Bytes 0x80 to 0xC1 cannot start a character: they are continuation bytes or would begin
        // an overlong form. Leads above 0xF4 would go past U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07u;
        } else {
            return false;
        }
        // A character cut off by the end of the text is refused here, which also keeps the loop
        // below from reading past the end.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits. For E2 82 AC the lead gives 0x2, the next byte
            // makes it 0x82 and the last 0x20AC, the euro sign.
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // Refuses overlong forms, where a shorter encoding exists, and the surrogates, which are
        // not characters of their own.
        if (length == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) return false;
        if (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)) return false;
        i += length;
    }
    return true;
}

// Copies stretches that need no escape in one piece and stops only at a quote, a backslash or a
// byte below 0x20. Other bytes pass through unchanged, so the text has to be valid UTF-8 already
// for the result to be valid JSON.
void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out += text.substr(runStart, i - runStart);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
        runStart = i + 1;
    }
    out += text.substr(runStart);
    out += '"';
}

// A key or value as it can safely appear in a message: quoted, escaped, bytes that are not UTF-8 shown
// as \xNN, and cut short when long.
std::string describe(std::string_view text) {
    const bool utf8 = isValidUtf8(text);
    std::string_view shown = text;
    if (shown.size() > kMaxDescribedBytes) {
        std::size_t cut = kMaxDescribedBytes;
        // Moves the cut back to the start of a character, so that no half character is shown. If a
        // three-byte character begins at byte 62, the cut goes from 64 over 63 to 62.
        while (utf8 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        shown = text.substr(0, cut);
    }
    std::string out;
    if (utf8) {
        appendJsonString(out, shown);
    } else {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string ascii;
        for (const char ch : shown) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x80) {
                ascii += ch;
            } else {
                ascii += "\\x";
                ascii += kHex[c >> 4];
                ascii += kHex[c & 0xF];
            }
        }
        appendJsonString(out, ascii);
    }
    if (shown.size() < text.size()) out += "...";
    return out;
}

// std::to_chars does not depend on the locale, and 16 bytes are enough for the longest value,
// -2147483648, with its 11 characters.
void appendInt(std::string& out, std::int32_t value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Finite floats are written in their shortest exact form, always with a '.' or an exponent so they read
// back as floats. JSON has no NaN or infinity, so those are strings; NaN keeps its bit pattern.
void appendFloat(std::string& out, float value) {
    char text[32];
    if (std::isnan(value)) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        std::snprintf(text, sizeof text, "\"nan:%08x\"", static_cast<unsigned>(bits));
        out += text;
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        const std::string_view written(text, static_cast<std::size_t>(end - text));
        out += written;
        // 1.0f is written as "1" and becomes "1.0", while "0.1" and "1e+20" stay as they are.
        // Without the suffix the parser would see an integer, which floatFromJson() refuses.
        if (written.find_first_of(".e") == std::string_view::npos) out += ".0";
    }
}

// The case numbers are the positions of the alternatives in StoredValue, which kSections and
// valueFromJson() follow as well; reordering one means reordering all of them.
void appendValue(std::string& out, const StoredValue& value) {
    switch (value.index()) {
        case 0:
            appendInt(out, std::get<0>(value));
            break;
        case 1:
            appendFloat(out, std::get<1>(value));
            break;
        default:
            appendJsonString(out, std::get<2>(value));
            break;
    }
}

// Floats are compared by their bits. A NaN therefore equals the same NaN and storing it again
// causes no save, while 0.0 and -0.0 count as different, so a change of sign is stored.
bool sameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (a.index() == 1)
        return std::bit_cast<std::uint32_t>(std::get<1>(a)) == std::bit_cast<std::uint32_t>(std::get<1>(b));
    return a == b;
}

// The parser keeps non-negative integers as unsigned and negative ones as signed, hence two range
// checks. 2147483647 is accepted; 2147483648 gives nullopt instead of wrapping to a negative
// number. A value written as 3.0 is a float and is refused.
std::optional<std::int32_t> intFromJson(const FileJson& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    }
    return std::nullopt;
}

std::optional<float> floatFromJson(const FileJson& value) {
    // StoreParser has made every float the file holds exact; what is left over is beyond float range.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        const auto narrow = static_cast<float>(number);
        // A number beyond float range does not survive the way to float and back: 1e300 becomes
        // infinity, which differs from the double.
        if (static_cast<double>(narrow) == number) return narrow;
        return std::nullopt;
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    constexpr std::string_view kNanPrefix = "nan:";
    // Exactly eight hex digits must follow the prefix, as appendFloat() writes them, so the whole
    // text has 12 characters.
    if (text.size() == kNanPrefix.size() + 8 && text.starts_with(kNanPrefix)) {
        std::uint32_t bits = 0;
        const char* first = text.data() + kNanPrefix.size();
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, bits, 16);
        const float number = std::bit_cast<float>(bits);
        // The bits must really be a NaN: "nan:3f800000" would be 1.0 and is refused.
        if (error == std::errc() && end == last && std::isnan(number)) return number;
    }
    return std::nullopt;
}

// `section` is an index into kSections. A nullopt makes parse() drop this one value and go on with
// the others.
std::optional<StoredValue> valueFromJson(std::size_t section, const FileJson& value) {
    switch (section) {
        case 0:
            if (auto number = intFromJson(value)) return StoredValue(std::in_place_index<0>, *number);
            return std::nullopt;
        case 1:
            if (auto number = floatFromJson(value)) return StoredValue(std::in_place_index<1>, *number);
            return std::nullopt;
        default:
            if (value.is_string()) return StoredValue(std::in_place_index<2>, value.get<std::string>());
            return std::nullopt;
    }
}

constexpr const char* kSectionTypes[] = {"a 32-bit integer", "a float", "a string"};

// Builds the file's document like json::parse, except that each number in the "floats" section is read
// with strtof, so it comes back exactly as written, never rounded twice via double; a number beyond float
// range keeps its double value, which floatFromJson refuses. Every other number stays an exact double, as
// the sections kept for a newer version need.
class StoreParser {
  public:
    using Json = nlohmann::json;

    // The false tells the DOM builder not to throw; errors reach parse_error() below and end up in
    // error_.
    explicit StoreParser(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& text) {
        // Depth 1 is inside the top-level object and depth 2 inside one of its sections, so the
        // 0.1 in {"floats":{"a":0.1}} is read here at depth 2. Numbers nested deeper pass through
        // unchanged.
        if (depth_ == 2 && inFloats_) {
            // The lexer's text uses the decimal point strtof expects in the current locale.
            const float exact = std::strtof(text.c_str(), nullptr);
            if (!std::isinf(exact)) v = exact;
        }
        return dom_.number_float(v, text);
    }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) {
        ++depth_;
        return dom_.start_object(n);
    }
    bool key(Json::string_t& k) {
        // Only top-level keys switch the flag, so a setting that is itself called "floats" has no
        // effect on it.
        if (depth_ == 1) inFloats_ = k == kSections[1];
        return dom_.key(k);
    }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) {
        ++depth_;
        return dom_.start_array(n);
    }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    // Returning false ends the parse; Settings::parse() then finds the reason in error().
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    const std::string& error() const { return error_; }

  private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
    bool inFloats_ = false;
    std::string error_;
};

// The errno every store's load reads its file with instead, when a test sets one.
int& readFaultForTests() {
    static int error = 0;
    return error;
}

// The listener of every store's reported save failures.
Settings::SaveFailureListener& saveFailureListener() {
    static Settings::SaveFailureListener listener;
    return listener;
}

// Repeats until every byte is taken. `error` is set only when the result is false.
bool writeAll(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        if (written == 0) {
            // A write of 0 bytes sets no errno and would otherwise repeat forever, so it is
            // treated as a full disk.
            error = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

SaveResult failure(std::string error) {
    return SaveResult{false, std::move(error)};
}

// Writes a temporary file, syncs and closes it, renames it over the target and syncs the folder. A
// reader finds either the old contents or the new ones, never a mixture. The sync has to come
// before the rename: otherwise a power cut could leave the final name on a file whose data never
// reached the disk.
SaveResult writeAtomically(const fs::path& file, std::string_view bytes,
                           const std::function<bool()>& beforeRename) {
    fs::path folder = file.parent_path();
    // A bare file name such as "settings.json" has no parent path, and the folder is needed by
    // name below.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return failure("cannot create the folder " + inQuotes(folder) + ": " + ec.message());

    // The temporary file lies beside the target because rename() cannot cross file systems.
    // mkostemp() replaces the six X characters in place, so afterwards `temp` holds the real name.
    // removeStrayTemporaries() looks for this same pattern.
    std::string temp = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return failure("cannot create a temporary file in " + inQuotes(folder) + ": " + errorText(errno));
    int error = 0;
    // Names the first operation that failed and stays empty when all went well. Descriptor and
    // temporary file are cleaned up in one place whichever step it was.
    std::string step;
    if (!writeAll(fd, bytes, error)) {
        step = "write";
    } else if (::fsync(fd) != 0) {
        error = errno;
        step = "sync";
    }
    // close() can report a deferred write error, so it counts too.
    if (::close(fd) != 0 && step.empty()) {
        error = errno;
        step = "close";
    }
    if (!step.empty()) {
        ::unlink(temp.c_str());
        return failure("cannot " + step + " the temporary file " + inQuotes(temp) + ": " + errorText(error));
    }

    // A hook that returns false imitates a run that died at this point: the target is untouched
    // and the temporary file stays, to be removed when a store next loads from this path.
    if (beforeRename && !beforeRename()) {
        return failure("interrupted before the rename; " + inQuotes(temp) + " was left behind");
    }

    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return failure("cannot rename " + inQuotes(temp) + " over it: " + errorText(error));
    }

    // The rename only lasts through a power cut once the folder itself is synced.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here on the new contents are already in place. A failure is still returned, so the
    // caller counts the store as unsaved and a later save writes it again.
    if (folderFd < 0) return failure("written, but cannot open the folder to sync it: " + errorText(errno));
    error = ::fsync(folderFd) != 0 ? errno : 0;
    ::close(folderFd);
    // Some file systems cannot sync a folder and say EINVAL; there is nothing more to do on those.
    if (error != 0 && error != EINVAL)
        return failure("written, but cannot sync the folder: " + errorText(error));
    return {};
}

// Reads the whole file. Returns 0, or the errno that stopped it; EFBIG for a file over `maxBytes`.
int readFile(const fs::path& file, std::string& text, std::uintmax_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat info;
    // Turns a file that is too large away before reading any of it. The size is trusted only for
    // regular files, since for others st_size need not tell how much can be read.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && std::uintmax_t(info.st_size) > maxBytes) {
        ::close(fd);
        return EFBIG;
    }
    int error = 0;
    char chunk[16384];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (count == 0) break;
        // After an error `text` may hold the part read so far, so the caller has to go by the
        // returned number.
        text.append(chunk, static_cast<std::size_t>(count));
        // The file may grow while it is read.
        if (text.size() > maxBytes) {
            error = EFBIG;
            break;
        }
    }
    ::close(fd);
    return error;
}

// Renames `file` to the first "<file>.corrupt-<n>" that is free, never replacing one that exists.
// Returns 0, or the errno that stopped it.
int moveAside(const fs::path& file, fs::path& moved) {
    for (int n = 1; n <= 100000; ++n) {
        fs::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        // RENAME_NOREPLACE makes the check and the rename one step, so a file created in between
        // is not lost. With "-1" and "-2" taken, the file becomes "-3".
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            moved = std::move(candidate);
            return 0;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return errno;
        // This file system cannot refuse to replace; look first instead.
        struct stat info;
        if (::lstat(candidate.c_str(), &info) == 0) continue;
        // Only ENOENT shows that the name is free; after another error nothing is known about it,
        // so the move is given up.
        if (errno != ENOENT) return errno;
        if (::rename(file.c_str(), candidate.c_str()) != 0) return errno;
        moved = std::move(candidate);
        return 0;
    }
    return EEXIST;
}

// The file's text: the format, the three typed sections, then any sections kept from a newer version.
void serializeStore(const StoredValues& values, const std::vector<KeptSection>& kept,
                    std::string (&sectionBuffers)[3], std::string& out) {
    // One walk over the keys, each entry going to its type's section; the buffers keep their capacity.
    for (std::string& section : sectionBuffers)
        section.clear();
    // The map is sorted, so the entries of each section come out in key order, and the same values
    // give the same text each time.
    for (const auto& [key, value] : values) {
        std::string& section = sectionBuffers[value.index()];
        // The first entry of a section gets no comma before it, since JSON allows no spare commas.
        section += section.empty() ? std::string_view("\n    ") : std::string_view(",\n    ");
        appendJsonString(section, key);
        section += std::string_view(": ");
        appendValue(section, value);
    }
    out.clear();
    out += std::string_view("{\n  \"");
    out += kFormatField;
    out += std::string_view("\": ");
    appendInt(out, kFormat);
    for (std::size_t index = 0; index < std::size(kSections); ++index) {
        out += std::string_view(",\n  \"");
        out += kSections[index];
        out += std::string_view("\": {");
        out += sectionBuffers[index];
        // An empty section is closed on the same line, as {}.
        out += sectionBuffers[index].empty() ? std::string_view("}") : std::string_view("\n  }");
    }
    for (const KeptSection& section : kept) {
        out += std::string_view(",\n  ");
        appendJsonString(out, section.name);
        out += std::string_view(": ");
        // This is JSON text already, made by dump() in parse(); escaping it would turn the section
        // into a string.
        out += section.json;
    }
    out += std::string_view("\n}\n");
}

std::unique_ptr<Settings>& currentStore() {
    static std::unique_ptr<Settings> store;
    return store;
}

}  // namespace

// The thread that writes a store's saves. The store hands it copies of its values under the mutex; the
// thread takes the latest copy, so requests made while it writes become one next write.
struct Settings::Writer {
    Writer(fs::path target, std::vector<KeptSection> keptSections, std::function<bool()> hook)
        : file(std::move(target)), kept(std::move(keptSections)), beforeRename(std::move(hook)) {
        // Started in the body, when every member is constructed, because run() uses them at once.
        // The thread holds `this`, so a Writer must stay at its address until the thread is
        // joined.
        thread = std::thread([this] { run(); });
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return hasPending || stopping; });
            // Stopping ends the thread only when nothing is pending: a copy handed over before the
            // stop is still written.
            if (!hasPending) return;
            // The old copy goes back to pending, whose next assignment reuses its nodes and strings.
            writing.swap(pending);
            // Both flags change under one lock, so flush() cannot see an idle thread between
            // taking the copy and writing it.
            hasPending = false;
            busy = true;
            // Copied because setBeforeRenameHook() may replace the hook while the write runs
            // without the lock.
            const std::function<bool()> hook = beforeRename;
            // The disk work runs unlocked, so the game can hand over newer values without waiting
            // for it. Until the lock is taken again, only this thread's own buffers and constant
            // members may be used.
            lock.unlock();
            serializeStore(writing, kept, sections, text);
            SaveResult result = writeAtomically(file, text, hook);
            lock.lock();
            busy = false;
            // Stays as it is when the store collects the counters, so it keeps telling whether the
            // latest finished write failed.
            lastWriteFailed = !result.ok;
            if (!result.ok) {
                ++failures;
                failure = std::move(result.error);
            } else {
                ++successes;
            }
            // If a newer copy came in during the write, the loop goes round again and waiting
            // threads are woken only after that one.
            if (!hasPending) settled.notify_all();
        }
    }

    const fs::path file;
    const std::vector<KeptSection> kept;
    std::mutex mutex;
    std::condition_variable wake;     // a request or the stop
    std::condition_variable settled;  // nothing pending or being written
    StoredValues pending;
    StoredValues writing;
    bool hasPending = false;
    bool busy = false;
    bool stopping = false;
    bool lastWriteFailed = false;
    int failures = 0;  // since the store last took them
    int successes = 0;
    std::string failure;
    std::function<bool()> beforeRename;
    // The thread's own buffers, reused by every write.
    std::string text;
    std::string sections[3];
    std::thread thread;
};

Settings::Settings(std::filesystem::path file, ErrorReporter reporter)
    : file_(std::move(file)), reporter_(std::move(reporter)) {
    load();
}

Settings::~Settings() {
    stopWriter();
}

// Turning it on twice keeps the thread that is there. Turning it off waits until the last values
// are written and the thread has ended.
void Settings::setWriteInBackground(bool on) {
    if (on && !writer_) {
        // The thread gets copies of the path, the kept sections and the hook, so it never reads
        // the store's own members.
        writer_ = std::make_unique<Writer>(file_, kept_, beforeRename_);
    } else if (!on) {
        stopWriter();
    }
}

void Settings::stopWriter() {
    if (!writer_) return;
    // Pending changes go out while the thread is still there to write them; only then is it told
    // to stop.
    flush();
    {
        std::lock_guard lock(writer_->mutex);
        writer_->stopping = true;
    }
    writer_->wake.notify_one();
    // The thread has to end before the Writer is destroyed: it uses the Writer's members, and
    // destroying a std::thread that is still joinable ends the program.
    writer_->thread.join();
    writer_.reset();
}

// There are two copies of the hook: the thread's, guarded by its mutex, and the store's, used for
// direct saves and passed on to a Writer created later.
void Settings::setBeforeRenameHook(std::function<bool()> hook) {
    if (writer_) {
        std::lock_guard lock(writer_->mutex);
        writer_->beforeRename = hook;
    }
    beforeRename_ = std::move(hook);
}

// Needs a running writer. Earlier results are collected first, because takeWriterFailure() may
// mark the store dirty again, and a failed write is then repeated even without a new change. The
// returned result is about earlier writes; the one requested here has not finished yet.
SaveResult Settings::requestSave() {
    SaveResult earlier = takeWriterFailure();
    if (!dirty_) return earlier;
    {
        std::lock_guard lock(writer_->mutex);
        // Replaces a copy the thread has not taken yet. Three requests made during one write
        // therefore lead to a single further write, with the latest values.
        writer_->pending = values_;
        writer_->hasPending = true;
    }
    writer_->wake.notify_one();
    // Cleared when the values are handed over, not when they are on disk; takeWriterFailure() sets
    // it again if the write fails.
    dirty_ = false;
    return earlier;
}

SaveResult Settings::takeWriterFailure() {
    int failures = 0;
    int successes = 0;
    bool lastFailed = false;
    std::string reason;
    {
        std::lock_guard lock(writer_->mutex);
        // Reading and zeroing under the lock makes each result count once, even if the thread
        // finishes another write right afterwards.
        failures = std::exchange(writer_->failures, 0);
        successes = std::exchange(writer_->successes, 0);
        lastFailed = writer_->lastWriteFailed;
        reason = std::move(writer_->failure);
        // A string that was moved from has unspecified contents, so it is emptied explicitly.
        writer_->failure.clear();
        // Unsaved again unless a newer copy is already on its way.
        if (writer_->lastWriteFailed && !writer_->hasPending && !writer_->busy) dirty_ = true;
    }
    // A failure mended by a later write in the same batch lost nothing: only a standing one is reported.
    if (failures > 0 && lastFailed)
        saveFailed(reason);
    else if (successes > 0 && !lastFailed)
        saveFailing_ = false;
    if (failures == 0) return {};
    return failure(std::move(reason));
}

// Reports once for each run of failures. For fail, fail, success, fail, the first and the last are
// reported, because a success clears saveFailing_.
void Settings::saveFailed(const std::string& reason) {
    if (saveFailing_) return;
    saveFailing_ = true;
    report("settings: could not save " + inQuotes(file_) + ": " + reason);
    if (const SaveFailureListener& listener = saveFailureListener()) {
        // The listener is someone else's code; a failing one must not take the store down with it.
        try {
            listener(reason);
        } catch (const std::exception& e) {
            Log::exception(e);
        } catch (...) {
        }
    }
}

// The caller is told of the refusal each time, but it is reported to the player's side only if
// there are unsaved changes to lose.
SaveResult Settings::refusedSave() {
    if (dirty_) saveFailed(refusal_);
    return failure(refusal_);
}

void Settings::setSaveFailureListener(SaveFailureListener listener) {
    saveFailureListener() = std::move(listener);
}

// Remembers the value it replaces, so nested faults are undone in the right order when each goes
// out of scope.
Settings::ScopedReadFault::ScopedReadFault(int error)
    : previous_(std::exchange(readFaultForTests(), error)) {}

Settings::ScopedReadFault::~ScopedReadFault() {
    readFaultForTests() = previous_;
}

// Blocks until the writer has nothing left to do. Without a writer it is a plain save().
SaveResult Settings::flush() {
    if (!refusal_.empty()) return refusedSave();
    if (!writer_) return save();
    SaveResult result = requestSave();
    {
        std::unique_lock lock(writer_->mutex);
        // Both flags are needed: hasPending stands for a copy not yet taken, busy for one being
        // written.
        writer_->settled.wait(lock, [this] { return !writer_->hasPending && !writer_->busy; });
    }
    SaveResult last = takeWriterFailure();
    return last.ok ? result : last;
}

// Creates the store on first use, in the data folder in use at that moment. After setInstance()
// with a null pointer, the next call opens a new one.
Settings& Settings::instance() {
    std::unique_ptr<Settings>& store = currentStore();
    if (!store) store = std::make_unique<Settings>(dataFolder() / "settings.json");
    return *store;
}

// Ownership of the previous store goes to the caller. ScopedInstance keeps it and puts it back at
// the end of its scope.
std::unique_ptr<Settings> Settings::setInstance(std::unique_ptr<Settings> store) {
    std::unique_ptr<Settings> previous = std::move(currentStore());
    currentStore() = std::move(store);
    return previous;
}

Settings::ScopedInstance::ScopedInstance(std::unique_ptr<Settings> store)
    : previous_(setInstance(std::move(store))) {}

Settings::ScopedInstance::~ScopedInstance() {
    setInstance(std::move(previous_));
}

void Settings::setInt(std::string_view key, std::int32_t value) {
    put(key, Value(std::in_place_index<0>, value));
}

// A key stored with another type counts as absent and nothing is converted: after setFloat("a",
// 2), getInt("a", 5) returns 5.
std::int32_t Settings::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || it->second.index() != 0) return defaultValue;
    return std::get<0>(it->second);
}

void Settings::setFloat(std::string_view key, float value) {
    put(key, Value(std::in_place_index<1>, value));
}

float Settings::getFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || it->second.index() != 1) return defaultValue;
    return std::get<1>(it->second);
}

void Settings::setString(std::string_view key, std::string_view value) {
    // Such a value would make the saved file unreadable for the JSON parser, so it is refused and
    // the earlier value stays.
    if (!isValidUtf8(value)) {
        report("settings: refused to store the value of " + describe(key) + ": it is not valid UTF-8");
        return;
    }
    put(key, Value(std::in_place_index<2>, value));
}

std::string Settings::getString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || it->second.index() != 2) return std::string(defaultValue);
    return std::get<2>(it->second);
}

// True whatever the type, so a getter of another type can still return its default for a key that
// exists.
bool Settings::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed();
}

// An empty store is left unmarked, which avoids a needless save. Sections kept from a newer
// version are not touched and stay in the file.
void Settings::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    changed();
}

// Each key has one value of one type, so storing an int under a key that held a string replaces
// the string. Storing an equal value returns before changed() and causes no write.
void Settings::put(std::string_view key, Value value) {
    if (!isValidUtf8(key)) {
        report("settings: refused to store under the key " + describe(key) + ": it is not valid UTF-8");
        return;
    }
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (sameValue(it->second, value)) {
        return;
    } else {
        it->second = std::move(value);
    }
    changed();
}

void Settings::changed() {
    dirty_ = true;
    // The result can be ignored here because failures reach the reporter and the listener through
    // saveFailed().
    if (autoSave_) save();
}

// The order of the checks matters. A refusal comes first, so an unreadable file is never written
// over. The writer comes before the dirty check, because requestSave() has to collect earlier
// failures even when nothing has changed.
SaveResult Settings::save() {
    if (!refusal_.empty()) return refusedSave();
    if (writer_) return requestSave();
    if (!dirty_) return {};
    serializeStore(values_, kept_, sectionBuffers_, buffer_);
    SaveResult result = writeAtomically(file_, buffer_, beforeRename_);
    if (result.ok) {
        // After a failure dirty_ stays set, so the next save tries again without a new change.
        dirty_ = false;
        saveFailing_ = false;
    } else {
        saveFailed(result.error);
    }
    return result;
}

void Settings::setErrorReporter(ErrorReporter reporter) {
    reporter_ = std::move(reporter);
}

// The log is used when there is no reporter and also when the reporter throws, so the message is
// not lost.
void Settings::report(std::string message) const {
    if (reporter_) {
        // The reporter is someone else's code; a failing one must not take the store down with it.
        try {
            reporter_(message);
            return;
        } catch (...) {
        }
    }
    Log::error(message);
}

void Settings::removeStrayTemporaries() const {
    fs::path folder = file_.parent_path();
    if (folder.empty()) folder = ".";
    // The names writeAtomically gives its temporary files: "<file>.tmp-" and six characters.
    const std::string prefix = file_.filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "settings.json" the prefix has 18 characters, so only names of exactly 24 are
        // considered and a longer name that starts alike is left alone.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        if (!it->is_regular_file(ec) || ec) continue;
        ::unlink(it->path().c_str());
    }
}

// A missing file leaves the store empty, an unreadable one also sets refusal_, and one that is too
// large or corrupt is moved aside. In each of these cases the game starts with defaults.
void Settings::load() {
    removeStrayTemporaries();
    std::string text;
    std::string problem;
    std::error_code ec;
    const int fault = readFaultForTests();
    // The fault applies only if something exists at the path, so a store without a file still
    // behaves as on a first launch. symlink_status() counts a dangling link as existing.
    const int error = fault != 0 && fs::exists(fs::symlink_status(file_, ec))
                          ? fault
                          : readFile(file_, text, kMaxFileBytes);
    if (error == ENOENT || error == ENOTDIR) {
        // A first launch; with a file in place of the folder there can be no settings file either, and the
        // first save says why it cannot make one.
        return;
    } else if (error == EFBIG) {
        problem =
            "is larger than the " + std::to_string(kMaxFileBytes >> 20) + " MiB a settings file may hold";
    } else if (error != 0) {
        // What could not be read may still be whole: it stays where it is and is never saved over.
        refusal_ = "the file could not be read when the game started (" + errorText(error) +
                   "), so it is left as it is";
        report("settings: the file " + inQuotes(file_) + " cannot be read: " + errorText(error) +
               "; left it in place and started with defaults; nothing will be saved over it");
        return;
    } else if (std::string parseError; !parse(text, parseError)) {
        problem = "is corrupt: " + parseError;
    } else {
        return;
    }

    std::string message = "settings: the file " + inQuotes(file_) + " " + problem;
    fs::path moved;
    // Once moved, the old contents are out of the way of the next save and can still be looked at.
    if (const int error = moveAside(file_, moved); error == 0) {
        message += "; moved it to " + inQuotes(moved) + " and started with defaults";
    } else {
        message += "; could not move it aside (" + errorText(error) +
                   "), started with defaults and the next save will replace it";
    }
    report(std::move(message));
}

// Builds everything in local variables and assigns them at the end, so a false result leaves the
// store as it was. Dropped values do not mark the store dirty; they stay in the file until a later
// change is saved.
bool Settings::parse(const std::string& text, std::string& error) {
    // Refused before parsing: a deeper document would overflow the stack where it is written back.
    if (jsonNestingDepth(text) > kMaxContentDepth) {
        error = "it is nested deeper than the " + std::to_string(kMaxContentDepth) +
                " levels a settings file may hold";
        return false;
    }
    FileJson root;
    StoreParser parser(root);
    if (!FileJson::sax_parse(text, &parser) || !parser.error().empty()) {
        error = parser.error().empty() ? "parse error" : parser.error();
        return false;
    }
    if (!root.is_object()) {
        error = "the top level is not an object";
        return false;
    }
    const auto format = root.find(kFormatField);
    // The number must be written as an integer: 1 is accepted, 1.0 is not.
    if (format == root.end() || !format->is_number_integer() || *format != kFormat) {
        error = "\"" + std::string(kFormatField) + "\" is missing or not " + std::to_string(kFormat);
        return false;
    }

    // A value that does not fit is dropped on its own; the rest of the file is kept.
    std::vector<std::string> dropped;
    std::map<std::string, Value, std::less<>> values;
    // The order decides between duplicates: for a key in both "ints" and "strings" the int is
    // stored first and stays.
    for (std::size_t section = 0; section < std::size(kSections); ++section) {
        const auto field = root.find(kSections[section]);
        // A missing section counts as an empty one and is not an error.
        if (field == root.end()) continue;
        const std::string where = "\"" + std::string(kSections[section]) + "\"";
        if (!field->is_object()) {
            dropped.push_back(where + " is not an object; dropped it");
            continue;
        }
        for (auto entry = field->begin(); entry != field->end(); ++entry) {
            std::optional<Value> value = valueFromJson(section, entry.value());
            if (!value) {
                dropped.push_back(where + "." + describe(entry.key()) + " is not " + kSectionTypes[section] +
                                  "; dropped that value");
            } else if (const auto earlier = values.find(entry.key()); earlier != values.end()) {
                dropped.push_back("the key " + describe(entry.key()) + " appears in more than one of " +
                                  "\"ints\", \"floats\" and \"strings\"; kept the one in \"" +
                                  kSections[earlier->second.index()] + "\"");
            } else {
                values.emplace(entry.key(), std::move(*value));
            }
        }
    }
    std::vector<KeptSection> kept;
    for (auto field = root.begin(); field != root.end(); ++field) {
        if (field.key() == kFormatField ||
            std::find(std::begin(kSections), std::end(kSections), field.key()) != std::end(kSections))
            continue;
        // Kept as plain text, so serializeStore() can write it back without knowing what it means.
        kept.push_back({field.key(), field->dump()});
    }
    values_ = std::move(values);
    kept_ = std::move(kept);
    for (const std::string& line : dropped)
        report("settings: the file " + inQuotes(file_) + ": " + line + ", and kept the rest");
    return true;
}

}  // namespace engine
