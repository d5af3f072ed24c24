#include "engine/content/content_file.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "engine/content/resource_path.h"
#include "engine/log/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Deepest nesting of arrays and objects, counted outside strings; stops counting past the limit.
int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > kMaxContentDepth) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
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

}  // namespace

void reportContentError(const std::string& file, const std::string& path, const std::string& message) {
    Log::error(file + ": " + (path.empty() ? std::string("/") : path) + ": " + message);
}

std::string jsonPathAppend(const std::string& path, std::string_view key) {
    std::string out = path;
    out += '/';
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
    if (nestingDepth(text) > kMaxContentDepth) {
        reportContentError(
            file, "/", "expected JSON nested at most " + std::to_string(kMaxContentDepth) + " levels deep");
        return false;
    }
    try {
        out.root = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        size_t line = 0, column = 0;
        lineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1, line, column);
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] parse error at line 1, column 2: " prefix.
        if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        reportContentError(file, "/",
                           "expected well-formed JSON (line " + std::to_string(line) + ", column " +
                               std::to_string(column) + ": " + what + ")");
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
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxContentFileBytes) {
        reportContentError(
            file, "/",
            ec ? "expected a readable file (" + ec.message() + ")"
               : "expected a file of at most " + std::to_string(kMaxContentFileBytes) + " bytes");
        return ContentReadResult::Invalid;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(size_t(size), '\0');
    if (!in || !in.read(text.data(), std::streamsize(text.size()))) {
        reportContentError(file, "/", "expected a readable file");
        return ContentReadResult::Invalid;
    }
    return parseContent(text, file, out) ? ContentReadResult::Ok : ContentReadResult::Invalid;
}

}  // namespace engine
