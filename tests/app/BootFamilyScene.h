// Boots the shipped game the way the app does (its types, content scenes and game services), with one
// family's scene to load after the boot scene, and runs the first three seconds so that scene's first
// level has loaded. `withFrames` installs the canvas renderer and asks for frames, for the tests that
// compare the screen against reference images.
#pragma once

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/content_scenes.h"
#include "engine/input/screen.h"
#include "engine/register_all_types.h"
#include "engine/render/display.h"
#include "engine/scene/engine.h"
#include "game/RegisterAllTypes.h"
#include "game/core/GameLoader.h"
#include "game/services/RegisterGameServices.h"
#include "tests/support/service_stand_ins.h"

namespace apptest {

// Loads the boot scene with the family's scene to follow, and runs no frame (for tests that watch the first
// frames); the family scene stays asked for until the caller clears it.
inline bool startFamilyScene(engine::Engine& engine, const char* familyScene, bool withFrames) {
    testsupport::resetServiceStandIns();  // the engine's stand-ins and resources start clean with it
    engine::Screen::setSize(540, 960);
    if (withFrames) {
        engine::CanvasRenderer::install();
        engine::Display::setWantFrames(true);
    }
    engine::installContentScenes(engine.scenes());
    engine::registerAllTypes();
    game::registerAllTypes();
    registerGameServices();
    Common::GameLoader::setFamilyScene(familyScene);
    return engine.scenes().loadScene("Boot");
}

inline bool bootFamilyScene(engine::Engine& engine, const char* familyScene, bool withFrames) {
    const bool loaded = startFamilyScene(engine, familyScene, withFrames);
    if (loaded) engine.runSeconds(3, 1.f / 60.f);
    Common::GameLoader::setFamilyScene("");
    return loaded;
}

}  // namespace apptest
