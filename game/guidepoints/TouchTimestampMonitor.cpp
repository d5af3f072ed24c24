/*
 * Polls the engine's touch list on each update; a frame without touches changes neither field, so
 * both keep describing the latest touch.
 */
#include "game/guidepoints/TouchTimestampMonitor.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "game/core/GameScreen.h"

bool TouchTimestampMonitor::isGameplayScreenShown() {
    GameManager* manager = GameManager::Instance();
    const GameScreen* screen = manager ? manager->getUi() : nullptr;
    // The cast of a null screen yields null, so a missing manager or screen answers false.
    return dynamic_cast<const GameplayScreen*>(screen) != nullptr;
}

void TouchTimestampMonitor::onEnable() {
    // Idle time counts from enabling, not from time 0.
    lastTouchTimestamp = engine::Time::time();
}

void TouchTimestampMonitor::update() {
    const size_t touches = engine::Input::touches().size();
    for (size_t k = 0; k < touches; ++k) {
        lastTouchTimestamp = engine::Time::time();
        isTouchDuringGameplay = isGameplayScreenShown();
    }
}

PP_TYPE_IMPL(TouchTimestampMonitor)
