// Hooks of the localization tooling that finds and fills localizable texts; in the game they do nothing.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/LocalizableStringHolder.h"

class LocalizationUtils {
  public:
    static void identifyLocalizableComponents(engine::Transform* transform, bool autofill,
                                              bool includeIgnoredLocalization) {
        (void)transform, (void)autofill, (void)includeIgnoredLocalization;
    }
    static void identifyIgnoredLocalization(engine::Transform* transform) { (void)transform; }
    static bool identifyLocalizableComponent(LocalizableStringHolder* localizableStringHolder, bool autofill,
                                             engine::GameObject* gameObject) {
        (void)localizableStringHolder, (void)autofill, (void)gameObject;
        return false;
    }
};
