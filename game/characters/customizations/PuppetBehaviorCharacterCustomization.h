// Marks a placeholder whose character gets the shared puppet behaviour under its empty "Behaviours" object
// when it is prepared (see ConfigurableCharacter::createPuppetBehavior). The behaviour's settings for the
// level are the ragdoll weight customizations'; this one adjusts nothing itself.
#pragma once

#include "game/characters/customizations/CharacterCustomization.h"

class PuppetBehaviorCharacterCustomization : public CharacterCustomization {
    PP_TYPE(PuppetBehaviorCharacterCustomization, CharacterCustomization)
  public:
    void customize(CharacterPlaceholder&) override {}
};
