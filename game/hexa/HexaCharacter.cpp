/*
 * Finds a character's animator and switches between its behaviours. Every switch ends in
 * handleBehaviorEnabled, whether it starts from enable or from a behaviour being enabled directly,
 * because a behaviour's onEnable reports to the manager.
 */
#include "game/hexa/HexaCharacter.h"

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/hexa/HexaCharacterBehaviors.h"
#include "game/hexa/HexaLevel.h"

namespace Hexa {

// A std::function lets the lambda call itself. The character's own object is depth 0; objects at
// depth 5 are still tested, but their children aren't. A disabled or inactive animator is passed
// over and the search goes on below it.
void HexaCharacter::awake() {
    std::function<engine::Animator*(engine::Transform&, int)> search = [&](engine::Transform& at,
                                                                           int depth) -> engine::Animator* {
        if (auto* found = at.gameObject().getComponent<engine::Animator>();
            found && found->isActiveAndEnabled())
            return found;
        if (depth == kAnimatorSearchDepth) return nullptr;
        for (engine::Transform* child : at.children())
            if (engine::Animator* found = search(*child, depth + 1)) return found;
        return nullptr;
    };
    animator = search(transform(), 0);
}

engine::Transform& HexaCharacter::model() {
    engine::Animator* animated = animator.get();
    return animated ? animated->transform() : transform();
}

void HexaCharacter::setTrigger(const char* trigger) {
    if (engine::Animator* animated = animator.get()) animated->setTrigger(trigger);
}

void HexaCharacterBehaviorManager::describe(engine::TypeBuilder<HexaCharacterBehaviorManager>& t) {
    t.field("character", &HexaCharacterBehaviorManager::character)
        .field("attackCastleBehavior", &HexaCharacterBehaviorManager::attackCastleBehavior)
        .field("attackEnemyBehavior", &HexaCharacterBehaviorManager::attackEnemyBehavior)
        .field("walkStraightBehavior", &HexaCharacterBehaviorManager::walkStraightBehavior)
        .field("walkToCastleBehavior", &HexaCharacterBehaviorManager::walkToCastleBehavior)
        .field("idleBehavior", &HexaCharacterBehaviorManager::idleBehavior);
}

void HexaCharacterBehaviorManager::awake() {
    level = gameObject().getComponentInParent<HexaLevel>();
}

// Every character starts idle; the idle behaviour's own update then starts the walk once the way
// is free.
void HexaCharacterBehaviorManager::start() {
    enable(idleBehavior.get());
}

void HexaCharacterBehaviorManager::enable(HexaCharacterBehavior* behavior) {
    if (!behavior) return;
    // A behaviour that is already enabled gets no new onEnable, so it is registered directly. Its
    // trigger isn't set again in that case.
    if (behavior->enabled())
        handleBehaviorEnabled(behavior);
    else
        behavior->setEnabled(true);
}

void HexaCharacterBehaviorManager::handleBehaviorEnabled(HexaCharacterBehavior* behavior) {
    HexaCharacterBehavior* current = currentBehavior.get();
    // The comparison keeps a behaviour that reports itself twice from being switched off.
    if (current && current != behavior) current->setEnabled(false);
    currentBehavior = behavior;
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::HexaCharacter)
PP_TYPE_IMPL(Hexa::HexaCharacterBehaviorManager)
