#include "game/hexa/HexaCharacterBehaviors.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/grid/HexaLevel.h"
#include "game/hexa/HexaCharacter.h"

namespace Hexa {

void HexaCharacterBehavior::onEnable() {
    manager = gameObject().getComponentInParent<HexaCharacterBehaviorManager>();
    HexaCharacterBehaviorManager* owner = manager.get();
    if (!owner) return;
    owner->handleBehaviorEnabled(this);
    handleEnabled();
    if (const char* name = trigger())
        if (HexaCharacter* character = owner->character.get()) character->setTrigger(name);
}

bool HexaCharacterBehavior::blockedAhead() const {
    const HexaCharacterBehaviorManager* owner = manager.get();
    const HexaLevel* level = owner ? owner->level.get() : nullptr;
    if (!level) return false;
    const engine::Vector3 here = transform().position();
    for (const auto& handle : level->characters) {
        const engine::GameObject* other = handle.get();
        if (!other || other == &gameObject()) continue;
        const engine::Vector3 there = other->transform().position();
        if (there.z > here.z && engine::Vector3::distance(here, there) < kCloseAhead) return true;
    }
    return false;
}

void HexaCharacterBehavior::stepAhead(float speed) {
    transform().translate(engine::Vector3::forward() * (speed * engine::Time::deltaTime()),
                          engine::Space::World);
}

void HexaCharacterIdleBehavior::update() {
    if (blockedAhead()) return;
    if (HexaCharacterBehaviorManager* owner = manager.get()) owner->enable(owner->walkStraightBehavior.get());
}

void HexaCharacterWalkStraightBehavior::describe(engine::TypeBuilder<HexaCharacterWalkStraightBehavior>& t) {
    t.field("speed", &HexaCharacterWalkStraightBehavior::speed);
}

void HexaCharacterWalkStraightBehavior::handleEnabled() {
    const HexaCharacterBehaviorManager* owner = manager.get();
    if (const HexaLevel* level = owner ? owner->level.get() : nullptr) castle = level->castle;
}

void HexaCharacterWalkStraightBehavior::update() {
    HexaCharacterBehaviorManager* owner = manager.get();
    if (!owner) return;
    if (blockedAhead()) {
        owner->enable(owner->idleBehavior.get());
        return;
    }
    stepAhead(speed);
    const Castle* target = castle.get();
    HexaCharacter* character = owner->character.get();
    if (!target || !character) return;
    if (target->distanceToApproach > target->transform().position().z - character->model().position().z)
        owner->enable(owner->attackCastleBehavior.get());
}

void HexaCharacterWalkToCastleBehavior::describe(engine::TypeBuilder<HexaCharacterWalkToCastleBehavior>& t) {
    t.field("speed", &HexaCharacterWalkToCastleBehavior::speed);
}

}  // namespace Hexa
