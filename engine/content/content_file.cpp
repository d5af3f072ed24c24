/*
 * Loads a content file into a JSON document and words the errors for what goes wrong on the way.
 * readContent checks the file on disk, then hands its bytes to parseContent, which limits nesting,
 * parses through PathTrackingParser and settles the content kind. Loading stops at the first
 * problem found. The path and type-name helpers also shape the messages of ContentBuilder, so
 * changing them changes its output too.
 */
#include "engine/content/content_file.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/content/resource_path.h"
#include "engine/log/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// True when `path` is `folder` or lies below it (both canonical).
bool isInside(const fs::path& path, const fs::path& folder) {
    // Whole path components are compared, so /data/content2 is not inside /data/content, though a
    // plain text prefix test would say so. If path runs out first, as /data does against
    // /data/content, the answer is false.
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}

void lineAndColumn(std::string_view text, size_t byte, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// Builds the document like json::parse, and on the library's first error (a syntax error, a number
// beyond the range of a double, ...) keeps its position, message and the JSON path of the value it was
// reading, instead of throwing.
class PathTrackingParser {
  public:
    using json = nlohmann::json;

    // dom_ fills root as the events arrive, so a failed parse can leave a partial tree there;
    // parseContent resets it.
    explicit PathTrackingParser(json& root) : dom_(root, false) {}

    bool null() { return value() && dom_.null(); }
    bool boolean(bool v) { return value() && dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return value() && dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value() && dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) {
        return value() && dom_.number_float(v, s);
    }
    bool string(json::string_t& v) { return value() && dom_.string(v); }
    bool binary(json::binary_t& v) { return value() && dom_.binary(v); }
    bool start_object(std::size_t n) {
        // Must come before the push: the new object counts as an element of its parent, not of
        // itself.
        value();
        levels_.push_back({false, 0, 0, {}, false});
        return dom_.start_object(n);
    }
    bool key(json::string_t& k) {
        // The key stays until the next one in the same object, so it still names the value while
        // deeper levels are open.
        levels_.back().key = k;
        levels_.back().hasKey = true;
        return dom_.key(k);
    }
    bool end_object() {
        levels_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) {
        value();
        levels_.push_back({true, 0, 0, {}, false});
        return dom_.start_array(n);
    }
    bool end_array() {
        levels_.pop_back();
        return dom_.end_array();
    }
    // Returning false ends the parse, so the first error is the one kept. levels_ still describes
    // the containers open at that moment, and the path is built from it.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        failed_ = true;
        position_ = position;
        isSyntaxError_ = dynamic_cast<const json::parse_error*>(&e) != nullptr;
        message_ = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag and "parse error at ...: " lead.
        if (auto tag = message_.find("] ");
            message_.rfind("[json.exception.", 0) == 0 && tag != std::string::npos)
            message_ = message_.substr(tag + 2);
        if (isSyntaxError_)
            if (auto colon = message_.find(": "); colon != std::string::npos)
                message_ = message_.substr(colon + 2);
        path_.clear();
        for (size_t i = 0; i < levels_.size(); ++i) {
            const Level& l = levels_[i];
            const bool innermost = i + 1 == levels_.size();
            // In {"a": [1, [2, 1e999]]} the last number fails before value() is called for it. The
            // outer array has begun two values, so its current is 1; the inner has begun one, so
            // its count, 1, is the index of the failing value. The path is /a/1/1.
            if (l.array)
                path_ = jsonPathAppend(path_, innermost ? l.count : l.current);
            else if (l.hasKey)
                path_ = jsonPathAppend(path_, l.key);
        }
        return false;
    }

    bool failed() const { return failed_; }
    bool isSyntaxError() const { return isSyntaxError_; }
    size_t position() const { return position_; }
    const std::string& message() const { return message_; }
    const std::string& path() const { return path_; }

  private:
    // One open array or object: for an array the index of the value being read and how many began;
    // for an object the last key read.
    struct Level {
        bool array;
        size_t current, count;
        std::string key;
        bool hasKey;
    };
    // Always true, so the && in the handlers merely runs the count before the event is passed on.
    // A top-level value has no container to be counted in.
    bool value() {
        if (!levels_.empty()) {
            Level& l = levels_.back();
            l.current = l.count++;
        }
        return true;
    }
    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::vector<Level> levels_;
    bool failed_ = false, isSyntaxError_ = false;
    size_t position_ = 0;
    std::string message_, path_;
};

}  // namespace

void reportContentError(const std::string& file, const std::string& path, const std::string& message) {
    Log::error(file + ": " + (path.empty() ? std::string("/") : path) + ": " + message);
}

std::string jsonPathAppend(const std::string& path, std::string_view key) {
    std::string out = path;
    out += '/';
    // One pass over the key keeps escapes from being escaped again: appending a/b~c to /x gives
    // /x/a~1b~0c.
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string jsonPathAppend(const std::string& path, size_t index) {
    return path + "/" + std::to_string(index);
}

// Integers are named apart from other numbers, so 1.5 given as an id is reported as "found a
// number" rather than as an integer.
std::string jsonTypeName(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

// "type" wins when both keys are present. Template is the fallback, so a misspelled "objects"
// makes the document a template instead of an error here.
ContentKind contentKindOf(const nlohmann::json& root) {
    if (root.is_object() && root.contains("type")) return ContentKind::DataAsset;
    if (root.is_object() && root.contains("objects")) return ContentKind::Scene;
    return ContentKind::Template;
}

const char* contentKindName(ContentKind kind) {
    switch (kind) {
        case ContentKind::Template:
            return "an object template";
        case ContentKind::DataAsset:
            return "a data asset";
        case ContentKind::Scene:
            return "a scene";
    }
    return "content";
}

bool parseContent(std::string_view text, const std::string& file, ContentDocument& out) {
    out.file = file;
    // Measured on the raw text, before any tree exists. ContentBuilder::createTree recurses along
    // nested children, so this limit also bounds its stack use for documents parsed here.
    if (jsonNestingDepth(text) > kMaxContentDepth) {
        reportContentError(
            file, "/", "expected JSON nested at most " + std::to_string(kMaxContentDepth) + " levels deep");
        return false;
    }
    PathTrackingParser parser(out.root);
    // sax_parse is strict by default, so empty text or anything after the end of the document is a
    // syntax error.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &parser) || parser.failed()) {
        size_t line = 0, column = 0;
        // The library counts bytes from 1, while lineAndColumn takes an offset from 0. Zero is
        // kept as it is, since subtracting would wrap around.
        lineAndColumn(text, parser.position() == 0 ? 0 : parser.position() - 1, line, column);
        const std::string where = "line " + std::to_string(line) + ", column " + std::to_string(column);
        // Line and column are enough to find broken syntax, so it is reported at the document's
        // root. Other errors, such as a number too large for a double, concern one value, and the
        // tracked path names it.
        if (parser.isSyntaxError())
            reportContentError(file, "/",
                               "expected well-formed JSON (" + where + ": " + parser.message() + ")");
        else
            reportContentError(
                file, parser.path(),
                "expected a value the JSON reader can hold (" + where + ": " + parser.message() + ")");
        out.root = nullptr;
        return false;
    }
    if (!out.root.is_object()) {
        reportContentError(file, "/",
                           "expected a JSON object at the top level, found " + jsonTypeName(out.root));
        out.root = nullptr;
        return false;
    }
    out.kind = contentKindOf(out.root);
    return true;
}

// Missing covers whatever is not a regular file, a folder included, and is silent unless
// reportMissing is set. Invalid means that an error has been logged.
ContentReadResult readContent(std::string_view resourcePath, ContentDocument& out, bool reportMissing) {
    const std::string file = contentFileName(resourcePath);
    out.file = file;
    const fs::path path = ContentRoot::fileFor(resourcePath);
    std::error_code ec;
    const bool regular = fs::is_regular_file(path, ec);
    if (!regular) {
        if (reportMissing) {
            const bool exists = fs::exists(path, ec);
            reportContentError(
                file, "/",
                exists ? "expected a regular file" : "file not found in " + ContentRoot::get().string());
        }
        return ContentReadResult::Missing;
    }
    // The file, or a folder on its way, may be a link: what it leads to must lie inside the content root.
    const fs::path real = fs::canonical(path, ec);
    // The root is resolved only if the first call succeeded; a second call would overwrite ec and
    // lose the first error. Both sides must be canonical for isInside to compare them.
    const fs::path realRoot = ec ? fs::path() : fs::canonical(ContentRoot::get(), ec);
    if (ec) {
        reportContentError(file, "/", "expected a readable file (" + ec.message() + ")");
        return ContentReadResult::Invalid;
    }
    if (!isInside(real, realRoot)) {
        reportContentError(file, "/",
                           "expected a file inside the content root (it is a link leading outside)");
        return ContentReadResult::Invalid;
    }
    const auto size = fs::file_size(real, ec);
    // Checked before the buffer is allocated. A file of exactly 16777216 bytes still passes.
    if (ec || size > kMaxContentFileBytes) {
        reportContentError(
            file, "/",
            ec ? "expected a readable file (" + ec.message() + ")"
               : "expected a file of at most " + std::to_string(kMaxContentFileBytes) + " bytes");
        return ContentReadResult::Invalid;
    }
    // Binary mode keeps the bytes read equal to file_size on Windows, where text mode would turn
    // \r\n into \n.
    std::ifstream in(real, std::ios::binary);
    std::string text(size_t(size), '\0');
    // The read fails if fewer bytes arrive than the size promised, as when the file shrank in
    // between. An empty file passes, and parseContent then reports it.
    if (!in || !in.read(text.data(), std::streamsize(text.size()))) {
        reportContentError(file, "/", "expected a readable file");
        return ContentReadResult::Invalid;
    }
    return parseContent(text, file, out) ? ContentReadResult::Ok : ContentReadResult::Invalid;
}

}  // namespace engine
