#include "game/guidepoints/TouchTimestampMonitor.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"

bool TouchTimestampMonitor::isGameplayScreenShown() {
    GameManager* manager = GameManager::Instance();
    const GameScreen* screen = manager ? manager->getUi() : nullptr;
    if (!screen) return false;
    // The screens live in a folder above this one: the gameplay screen is known by its type name.
    for (const engine::TypeInfo* t = &screen->type(); t; t = t->base())
        if (t->name() == kGameplayScreenType) return true;
    return false;
}

void TouchTimestampMonitor::onEnable() {
    lastTouchTimestamp = engine::Time::time();
}

void TouchTimestampMonitor::update() {
    const size_t touches = engine::Input::touches().size();
    for (size_t k = 0; k < touches; ++k) {
        lastTouchTimestamp = engine::Time::time();
        isTouchDuringGameplay = isGameplayScreenShown();
    }
}
