// Scenes from content files: content/scenes/<name>.json is the scene <name>.
//
//   installContentScenes(engine.scenes());
//   engine.scenes().loadScene("Game");                         // replaces the loaded scenes
//   auto op = engine.scenes().loadSceneAsync("Hud");           // added beside them; poll op->progress()
//
// A scene file is {"objects": [<object tree>, ...]}: its root objects in order, each an object tree as in
// a template (see content/README.md), with local ids shared by the whole file. Scene names are one safe
// path part. Scenes registered by code win over files of the same name. While a scene built from a file
// stays loaded it pins the resources it refers to (Resources::unloadUnused).
#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace engine {

// Sets the scene manager's builder so that scene names are looked up as content files.
void installContentScenes(SceneManager& scenes);

// True when content/scenes/<name>.json exists (and the name is a safe one).
bool contentSceneExists(std::string_view name);

// Builds the objects of content/scenes/<name>.json into `into` (objects land in the scene being built);
// false when there is no such file. Content errors are logged and the rest loads.
bool buildContentScene(std::string_view name, Scene& into);

}  // namespace engine
