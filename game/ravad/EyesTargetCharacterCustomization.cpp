/*
 * Hands one target to the eyes of a placed character, which then follow it in their own updates.
 */
#include "game/ravad/EyesTargetCharacterCustomization.h"

#include <vector>

#include "engine/animation/animator.h"
#include "game/ravad/CharacterEye.h"
#include "game/util/TransformUtils.h"

void EyesTargetCharacterCustomization::describe(engine::TypeBuilder<EyesTargetCharacterCustomization>& t) {
    t.field("target", &EyesTargetCharacterCustomization::target);
}

void EyesTargetCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    std::vector<CharacterEye*> eyes;
    TransformUtils::findAll<CharacterEye>(&animator->transform(), eyes, kEyeDepth);
    // An unset target is written as well, and CharacterEye then leaves its pupil where it is.
    for (CharacterEye* eye : eyes)
        eye->lookAtTarget = target;
}

PP_TYPE_IMPL(EyesTargetCharacterCustomization)
