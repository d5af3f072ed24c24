/*
 * Shows a level's state by switching the objects of two overlay images on and off. Focus and lock
 * are independent of each other, and neither setter changes the button or its text; a missing
 * image is skipped.
 */
#include "game/ui/LevelSelectionButton.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void LevelSelectionButton::describe(engine::TypeBuilder<LevelSelectionButton>& t) {
    t.field("button", &LevelSelectionButton::button)
        .field("focus", &LevelSelectionButton::focus)
        .field("lockImage", &LevelSelectionButton::lockImage)
        .field("text", &LevelSelectionButton::text);
}

void LevelSelectionButton::setFocused(bool focused) {
    if (engine::Image* image = focus.get()) image->gameObject().setActive(focused);
}

void LevelSelectionButton::setLocked(bool locked) {
    if (engine::Image* image = lockImage.get()) image->gameObject().setActive(locked);
}

PP_TYPE_IMPL(LevelSelectionButton)
