// The road family opens every city from its globe menu. For tests that boot at a stored city index and
// look at the city's board: when the loaded level is the globe menu, runs frames until its Play shows,
// presses it once and runs until the city level has loaded and no transition covers it.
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

// Whether a level other than the globe menu has loaded and shows uncovered within `maxSeconds`.
inline bool playPastGlobeMenu(engine::Engine& engine, float maxSeconds = 20.0f) {
    constexpr float kDt = 1.f / 60.f;
    bool pressed = false;
    for (int frame = 0; frame < int(maxSeconds / kDt); ++frame) {
        GameManager* game = GameManager::Instance();
        Level* level = game ? game->level.get() : nullptr;
        const bool covered = engine::findObjectOfType<UITransition>() != nullptr;
        if (level && level->didFinishLoading && !covered && !level->isRoadMenuLevel()) return true;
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

}  // namespace apptest
