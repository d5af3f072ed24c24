// Reading content files and reporting content errors.
// Every problem in content is one Log::error line "<file>: <JSON path>: <what was expected>", so a designer
// can find the value at fault; loading goes on without the bad part.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/content/json_nesting.h"

namespace engine {

// What a content document holds, told by its top-level keys: "type" makes a data asset, "objects" a scene,
// anything else is an object template (an object tree).
enum class ContentKind { Template, DataAsset, Scene };

struct ContentDocument {
    std::string file;  // as errors name it, relative to the content root
    nlohmann::json root;
    ContentKind kind = ContentKind::Template;
};

enum class ContentReadResult { Ok, Missing, Invalid };

// Limits that keep hostile or broken files from exhausting the stack or memory (the nesting limit,
// kMaxContentDepth, is in json_nesting.h).
constexpr size_t kMaxContentFileBytes = 16u << 20;

// Parses one document's text; malformed JSON, nesting deeper than kMaxContentDepth or a top level that is
// not a JSON object give one error and false.
bool parseContent(std::string_view text, const std::string& file, ContentDocument& out);

// Reads and parses the file of a valid resource path. A missing file is reported only when `reportMissing`.
ContentReadResult readContent(std::string_view resourcePath, ContentDocument& out, bool reportMissing);

ContentKind contentKindOf(const nlohmann::json& root);
const char* contentKindName(ContentKind kind);

// Logs "<file>: <path>: <message>" (path "/" for the whole document).
void reportContentError(const std::string& file, const std::string& path, const std::string& message);

// Appends one key to a JSON pointer path, escaping '~' and '/' as JSON pointers do.
std::string jsonPathAppend(const std::string& path, std::string_view key);
std::string jsonPathAppend(const std::string& path, size_t index);

// Short description of a JSON value's type for errors: "a string", "a number", "null", ...
std::string jsonTypeName(const nlohmann::json& value);

}  // namespace engine
