/*
 * Drives the march as a small state machine: idle and walk swap on the same test for a character
 * ahead, and the walk hands over to the attack near the castle. Switches go through the manager,
 * whose enable leads back to onEnable here. Positions come from the spot list shared through the
 * level, and each step writes the character's new place into it.
 */
#include "game/hexa/HexaCharacterBehaviors.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/hexa/HexaCharacter.h"
#include "game/hexa/HexaLevel.h"

namespace Hexa {

// The manager is looked up first because the methods below reach the level and the character
// through it. The previous behaviour is disabled before this one prepares itself and sets its
// trigger.
void HexaCharacterBehavior::onEnable() {
    manager = gameObject().getComponentInParent<HexaCharacterBehaviorManager>();
    HexaCharacterBehaviorManager* owner = manager.get();
    if (!owner) return;
    owner->handleBehaviorEnabled(this);
    handleEnabled();
    if (const char* name = trigger())
        if (HexaCharacter* character = owner->character.get()) character->setTrigger(name);
}

bool HexaCharacterBehavior::blockedAhead() {
    HexaCharacterBehaviorManager* owner = manager.get();
    HexaLevel* level = owner ? owner->level.get() : nullptr;
    if (!level) return false;
    const std::vector<CharacterSpot>& spots = level->characterSpots();
    // Its own spot: where it was last time while the level's list keeps its order, else looked for.
    const engine::GameObject* self = &gameObject();
    // kNoSpot stays in place when the character isn't listed, and spot_ then keeps its old value.
    // The cached index is checked against the object each time, since the list's order may change.
    size_t own = HexaLevel::kNoSpot;
    if (spot_ < spots.size() && spots[spot_].object == self) {
        own = spot_;
    } else {
        for (size_t k = 0; k < spots.size(); ++k)
            if (spots[k].object == self) {
                own = spot_ = k;
                break;
            }
    }
    return level->anySpotAhead(own, transform().position(), kCloseAhead);
}

void HexaCharacterBehavior::stepAhead(float speed) {
    transform().translate(engine::Vector3::forward() * (speed * engine::Time::deltaTime()),
                          engine::Space::World);
    HexaCharacterBehaviorManager* owner = manager.get();
    if (HexaLevel* level = owner ? owner->level.get() : nullptr) {
        const std::vector<CharacterSpot>& spots = level->characterSpots();
        // Keeps the listed position current for other characters' distance tests. The identity
        // check prevents an outdated spot_ from moving another character's entry.
        if (spot_ < spots.size() && spots[spot_].object == &gameObject())
            level->moveSpot(spot_, transform().position());
    }
}

void HexaCharacterIdleBehavior::update() {
    if (blockedAhead()) return;
    if (HexaCharacterBehaviorManager* owner = manager.get()) owner->enable(owner->walkStraightBehavior.get());
}

void HexaCharacterWalkStraightBehavior::describe(engine::TypeBuilder<HexaCharacterWalkStraightBehavior>& t) {
    t.field("speed", &HexaCharacterWalkStraightBehavior::speed);
}

// Takes the castle from the level at each enabling, so a later walk picks up a changed one.
void HexaCharacterWalkStraightBehavior::handleEnabled() {
    const HexaCharacterBehaviorManager* owner = manager.get();
    if (const HexaLevel* level = owner ? owner->level.get() : nullptr) castle = level->castle;
}

void HexaCharacterWalkStraightBehavior::update() {
    HexaCharacterBehaviorManager* owner = manager.get();
    if (!owner) return;
    // Tested before stepping, so a blocked character doesn't close in further.
    if (blockedAhead()) {
        owner->enable(owner->idleBehavior.get());
        return;
    }
    stepAhead(speed);
    const Castle* target = castle.get();
    HexaCharacter* character = owner->character.get();
    if (!target || !character) return;
    // With the castle at z 10 and distanceToApproach 1.5, a model at 8.5 walks on, since the gap
    // must be smaller; at 8.75 the gap is 1.25 and it attacks.
    if (target->distanceToApproach > target->transform().position().z - character->model().position().z)
        owner->enable(owner->attackCastleBehavior.get());
}

void HexaCharacterWalkToCastleBehavior::describe(engine::TypeBuilder<HexaCharacterWalkToCastleBehavior>& t) {
    t.field("speed", &HexaCharacterWalkToCastleBehavior::speed);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::HexaCharacterBehavior)
PP_TYPE_IMPL(Hexa::HexaCharacterIdleBehavior)
PP_TYPE_IMPL(Hexa::HexaCharacterWalkStraightBehavior)
PP_TYPE_IMPL(Hexa::HexaCharacterWalkToCastleBehavior)
PP_TYPE_IMPL(Hexa::HexaCharacterAttackCastleBehavior)
PP_TYPE_IMPL(Hexa::HexaCharacterAttackEnemyBehavior)
