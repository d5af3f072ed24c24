/*
 * Loads scenes by name from content files through two callbacks handed to the scene manager. A
 * name first becomes a checked path under "scenes/"; the file is then read, its kind and keys are
 * verified, and one builder creates each root tree in file order. Problems in the content are
 * reported and leave an empty or partial scene rather than a failed load.
 */
#include "engine/content/content_scenes.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

#include "engine/content/content_builder.h"
#include "engine/content/content_file.h"
#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"

namespace engine {

namespace {

bool scenePath(std::string_view name, std::string& path) {
    if (!isValidResourceName(name)) return false;
    path = "scenes/" + std::string(name);
    return isValidResourcePath(path);
}

}  // namespace

bool contentSceneExists(std::string_view name) {
    std::string path;
    if (!scenePath(name, path)) return false;
    std::error_code ec;
    // The error_code overload makes a file system error read as "no such scene" instead of
    // throwing.
    return std::filesystem::is_regular_file(ContentRoot::fileFor(path), ec);
}

bool buildContentScene(std::string_view name, Scene& into) {
    std::string path;
    if (!scenePath(name, path)) {
        Log::error("Scene name \"" + std::string(name) + "\" refused: expected one safe path part");
        return false;
    }
    ContentDocument doc;
    switch (readContent(path, doc, false)) {
        // False is kept for a refused name or a missing file; a file that exists but is broken
        // still counts as found.
        case ContentReadResult::Missing:
            return false;
        case ContentReadResult::Invalid:
            return true;  // reported; the scene loads empty
        case ContentReadResult::Ok:
            break;
    }
    if (doc.kind != ContentKind::Scene) {
        reportContentError(
            doc.file, "/",
            std::string("expected a scene {\"objects\": [...]}, found ") + contentKindName(doc.kind));
        return true;
    }
    ContentBuilder builder(doc.file);
    for (auto it = doc.root.begin(); it != doc.root.end(); ++it)
        if (it.key() != "objects")
            reportContentError(doc.file, jsonPathAppend("", it.key()),
                               "expected only the key objects (unknown key \"" + it.key() + "\")");
    // On this non-const document, operator[] inserts null for an absent key, so a missing list
    // also fails the array check below.
    const nlohmann::json& objects = doc.root["objects"];
    if (!objects.is_array()) {
        reportContentError(doc.file, "/objects",
                           "expected a list of root objects, found " + jsonTypeName(objects));
        return true;
    }
    for (size_t i = 0; i < objects.size(); ++i)
        builder.createTree(objects[i], jsonPathAppend("/objects", i), nullptr);
    builder.finish();
    // Reached only after the trees are built; the early returns above hold nothing for the scene.
    Resources::holdForScene(into.handle(), builder.dependencies());
    return true;
}

void installContentScenes(SceneManager& scenes) {
    scenes.setSceneBuilder([](std::string_view name, Scene& into) { return buildContentScene(name, into); },
                           [](std::string_view name) { return contentSceneExists(name); });
}

}  // namespace engine
