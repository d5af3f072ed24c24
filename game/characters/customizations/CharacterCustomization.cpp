/*
 * Connects a customization to its placeholder and hands subclasses the parts of the character they
 * change. Registration resolves the placeholder early, initialize asks for it again and then calls
 * customize, and the require methods walk from placeholder to character to ragdoll or animator,
 * giving null at the first missing link. Every gap ends in one reporter whose flag is never reset,
 * so a component logs through it once at most.
 */
#include "game/characters/customizations/CharacterCustomization.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/customizations/PuppetBehaviorCharacterCustomization.h"
#include "game/util/TransformUtils.h"

void CharacterCustomization::describe(engine::TypeBuilder<CharacterCustomization>& t) {
    t.field("placeholder", &CharacterCustomization::placeholder);
}

// The search runs only while the handle gives null, so a placeholder set beforehand wins over a
// parent, and a lost one is looked up again on the next call.
CharacterPlaceholder* CharacterCustomization::getPlaceholder() {
    if (!placeholder.get())
        placeholder = TransformUtils::findParent<CharacterPlaceholder>(&transform(), true);
    return placeholder.get();
}

void CharacterCustomization::registerWithLevel() {
    getPlaceholder();
    LevelLifecycleAwareBehavior::registerWithLevel();
}

void CharacterCustomization::initialize() {
    if (CharacterPlaceholder* p = getPlaceholder())
        customize(*p);
    else
        reportMissing("placeholder");
}

void CharacterCustomization::reportMissing(const char* what) {
    // One flag covers all kinds of gap: once a missing ragdoll has been logged, a missing animator
    // on the same component stays silent.
    if (reported_) return;
    reported_ = true;
    // Reads the handle directly, so reporting starts no new parent search.
    const CharacterPlaceholder* p = placeholder.get();
    engine::Log::error(std::string(type().name()) + " on " + gameObject().name() + " has no " + what +
                           " to customize (placeholder " +
                           (p ? p->gameObject().name() : std::string("none")) + ")",
                       this);
}

ConfigurableCharacter* CharacterCustomization::requireCharacter() {
    CharacterPlaceholder* p = getPlaceholder();
    ConfigurableCharacter* character = p ? p->getCharacter() : nullptr;
    if (!character) reportMissing("character");
    return character;
}

engine::Ragdoll* CharacterCustomization::requirePuppet() {
    ConfigurableCharacter* character = requireCharacter();
    // requireCharacter has already reported this case, so the null is passed on without another
    // report.
    if (!character) return nullptr;
    engine::Ragdoll* puppet = character->getPuppet();
    if (!puppet) reportMissing("ragdoll");
    return puppet;
}

engine::Animator* CharacterCustomization::requireAnimator() {
    ConfigurableCharacter* character = requireCharacter();
    if (!character) return nullptr;
    engine::Animator* animator = character->getAnimator();
    if (!animator) reportMissing("animator");
    return animator;
}

PP_TYPE_IMPL(CharacterCustomization)
PP_TYPE_IMPL(PuppetBehaviorCharacterCustomization)
