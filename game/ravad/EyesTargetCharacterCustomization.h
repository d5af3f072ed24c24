// Makes the placed character's eyes follow `target`: when the character exists, every active CharacterEye
// under its animator object (15 levels deep) gets `target` as the object it looks at. Eyes outside the
// animator's object, or inactive then, keep theirs. Without a character or animator it logs one line
// (the base's checks) and changes nothing.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/characters/customizations/CharacterCustomization.h"

class EyesTargetCharacterCustomization : public CharacterCustomization {
    PP_TYPE(EyesTargetCharacterCustomization, CharacterCustomization)
  public:
    static constexpr int kEyeDepth = 15;

    engine::Handle<engine::Transform> target;

    static void describe(engine::TypeBuilder<EyesTargetCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};
