// Writing content: object trees, scenes and data assets back to the JSON they load from, through the
// field tables. Fields at their type's default value are left out, as are the defaults of an object
// ("tag" "Untagged", "layer" 0, "active" true) and a Transform entry with default fields and no id.
// Ids: an object or component keeps the id it had in its file; others that are referred to get the next
// free ones. References to loaded resources are written as {"asset": path}; a reference to anything
// outside the written content cannot be saved: it is written as null with a logged error.
// A file written here and loaded again writes back equal (round trip).
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/content/data_asset.h"
#include "engine/scene/scene.h"

namespace engine {

nlohmann::json writeTemplate(const GameObject& root);
nlohmann::json writeScene(const Scene& scene);
nlohmann::json writeDataAsset(const DataAsset& asset);

// The text of a content file: two-space indents, keys in name order, a final newline.
std::string formatContent(const nlohmann::json& document);

// Writes a document to the file of a resource path under the content root (tools). False with the reason
// in `error` when the path is refused or the file cannot be written.
bool saveContent(std::string_view resourcePath, const nlohmann::json& document, std::string* error = nullptr);

}  // namespace engine
