// The road family opens every city from its globe menu. For tests that boot at a stored city index and
// look at the city's board: when the loaded level is the globe menu, runs frames until its Play shows,
// presses it once and runs until the city level has finished loading and started (its cover may still be
// leaving).
#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/roadsort/levels/RoadMenuLevel.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/ui/UITransition.h"

namespace apptest {

// Whether a level other than the globe menu has finished loading within `maxSeconds`; then runs a quarter
// second more, so that level has started.
inline bool playPastGlobeMenu(engine::Engine& engine, float maxSeconds = 20.0f) {
    constexpr float kDt = 1.f / 60.f;
    constexpr float kStartSeconds = 0.25f;
    bool pressed = false;
    for (int frame = 0; frame < int(maxSeconds / kDt); ++frame) {
        GameManager* game = GameManager::Instance();
        Level* level = game ? game->level.get() : nullptr;
        const bool covered = engine::findObjectOfType<UITransition>() != nullptr;
        if (level && level->didFinishLoading && !level->isRoadMenuLevel()) {
            // Its start (the boards' build) runs in the frames after the loading.
            engine.runSeconds(kStartSeconds, kDt);
            return true;
        }
        if (!pressed && level && level->didFinishLoading && level->isRoadMenuLevel()) {
            RoadSort::RoadMenuUI* menu = static_cast<RoadSort::RoadMenuLevel*>(level)->menuUi.get();
            if (menu && menu->isPlayButtonShown() && menu->inputEnabled && !covered) {
                if (engine::Button* play = menu->playButton.get())
                    play->press();
                else
                    menu->handlePlayButtonClick();
                pressed = true;
            }
        }
        engine.runFrames(1, kDt);
    }
    return false;
}

// Runs frames until no transition covers the screen (the cloud cover stays for a while after the city
// shows, and the city's camera settles after it); whether it ended within `maxSeconds`.
inline bool runUntilUncovered(engine::Engine& engine, float maxSeconds = 10.0f) {
    constexpr float kDt = 1.f / 60.f;
    for (int frame = 0; frame < int(maxSeconds / kDt); ++frame) {
        if (!engine::findObjectOfType<UITransition>()) return true;
        engine.runFrames(1, kDt);
    }
    return !engine::findObjectOfType<UITransition>();
}

}  // namespace apptest
