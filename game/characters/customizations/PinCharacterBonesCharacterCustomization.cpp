/*
 * One task, started by customize, does the pinning: it finds a muscle on both ragdolls, shifts the
 * own character so that the bones meet, and adds a joint to the own bone's object. The lookups
 * come before the first change, so a failed one leaves layers, positions and joints as they were.
 * The task and onDisable share the handle `joint`: onDisable empties it, and the task reads it
 * again after its wait before touching the joint.
 */
#include "game/characters/customizations/PinCharacterBonesCharacterCustomization.h"

#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/joint_break_broadcaster.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/customizations/PhysicsCustomizations.h"
#include "game/core/GameLayers.h"

using engine::Rigidbody;
using engine::mathf::approximately;

void PinCharacterBonesCharacterCustomization::describe(
    engine::TypeBuilder<PinCharacterBonesCharacterCustomization>& t) {
    t.field("otherPlaceholder", &PinCharacterBonesCharacterCustomization::otherPlaceholder)
        .field("bone", &PinCharacterBonesCharacterCustomization::bone)
        .field("otherBone", &PinCharacterBonesCharacterCustomization::otherBone)
        .field("breakOnDisable", &PinCharacterBonesCharacterCustomization::breakOnDisable)
        .field("maintainOffset", &PinCharacterBonesCharacterCustomization::maintainOffset)
        .field("moveBack", &PinCharacterBonesCharacterCustomization::moveBack)
        .field("breakForce", &PinCharacterBonesCharacterCustomization::breakForce)
        .field("reducedBreakForce", &PinCharacterBonesCharacterCustomization::reducedBreakForce)
        .field("reducedBreakForceDuration",
               &PinCharacterBonesCharacterCustomization::reducedBreakForceDuration)
        .field("disableCollisions", &PinCharacterBonesCharacterCustomization::disableCollisions)
        .field("limit", &PinCharacterBonesCharacterCustomization::limit)
        .field("anchorOffset", &PinCharacterBonesCharacterCustomization::anchorOffset)
        .field("connectedAnchorOffset", &PinCharacterBonesCharacterCustomization::connectedAnchorOffset);
}

void PinCharacterBonesCharacterCustomization::customize(CharacterPlaceholder&) {
    startTask(doCustomize());
}

void PinCharacterBonesCharacterCustomization::separateInvisibleLayer() {
    // The loop also pairs the layer with itself, so two bones moved onto it do not collide with
    // each other either.
    for (int layer = 0; layer < engine::Layers::kCount; ++layer)
        engine::Physics::ignoreLayerCollision(game::GameLayers::kInvisibleToEverything, layer, true);
}

// A character below its placeholder is carried along by it; one that sits elsewhere would stay
// behind, so it is returned itself. The result is null only without a placeholder.
engine::Transform* PinCharacterBonesCharacterCustomization::ownPlacement() {
    CharacterPlaceholder* p = getPlaceholder();
    if (!p) return nullptr;
    ConfigurableCharacter* character = p->getCharacter();
    if (character && !character->transform().isChildOf(p->transform())) return &character->transform();
    return &p->transform();
}

engine::Task PinCharacterBonesCharacterCustomization::doCustomize() {
    co_await engine::nextFixedStep();
    if (!enabled()) co_return;  // disabled before the pin was made: it never is
    engine::Ragdoll* ownRagdoll = requirePuppet();
    if (!ownRagdoll) co_return;
    CharacterPlaceholder* otherP = otherPlaceholder.get();
    ConfigurableCharacter* other = otherP ? otherP->getCharacter() : nullptr;
    engine::Ragdoll* otherRagdoll = other ? other->getPuppet() : nullptr;
    if (!otherRagdoll) {
        engine::Log::error("PinCharacterBonesCharacterCustomization on " + gameObject().name() +
                               ": the other placeholder (" + (otherP ? otherP->gameObject().name() : "none") +
                               ") has no character with a ragdoll to pin to",
                           this);
        co_return;
    }
    engine::Muscle* ownMuscle = RagdollJoints::requireBoneMuscle(*this, ownRagdoll, bone);
    // Looked up only when the own muscle was found, so the null test on `otherMuscle` covers both
    // bones.
    engine::Muscle* otherMuscle =
        ownMuscle ? RagdollJoints::requireBoneMuscle(*this, otherRagdoll, otherBone) : nullptr;
    if (!otherMuscle) co_return;
    Rigidbody* ownBody = ownMuscle->rigidbody.get();
    Rigidbody* otherBody = otherMuscle->rigidbody.get();
    if (disableCollisions) {
        separateInvisibleLayer();
        ownBody->gameObject().setLayer(game::GameLayers::kInvisibleToEverything);
        otherBody->gameObject().setLayer(game::GameLayers::kInvisibleToEverything);
    }
    // Measured before the move, because the same offset is taken off again at the end. With the
    // own bone at x = 1 and the other at x = 3, delta is 2: a placement at x = 0 goes to 2 and
    // brings the own bone to 3.
    const engine::Vector3 delta = otherBody->transform().position() - ownBody->transform().position();
    engine::Transform* placement = ownPlacement();
    if (!maintainOffset && placement) placement->setPosition(placement->position() + delta);

    auto* made = ownBody->gameObject().addComponent<engine::ConfigurableJoint>();
    joint = made;
    // These are squared lengths, so an offset shorter than 1e-5 counts as zero. One longer offset
    // is enough to set both anchors, the other then with its own value, even zero.
    if (anchorOffset.sqrMagnitude() >= 1e-10f || connectedAnchorOffset.sqrMagnitude() >= 1e-10f) {
        made->setAutoConfigureConnectedAnchor(false);
        made->setAnchor(anchorOffset);
        made->setConnectedAnchor(connectedAnchorOffset);
    }
    made->setConnectedBody(otherBody);
    RagdollJoints::configureLimited(*made, limit);

    // A zero or non-finite force skips the wait as well, so moveBack then acts right after the
    // joint is made.
    if (std::isfinite(breakForce) && !approximately(breakForce, 0)) {
        co_await engine::waitSeconds(kBreakableAfterSeconds);
        if (engine::ConfigurableJoint* held = joint.get()) {
            held->setBreakForce(breakForce);
            if (auto* broadcaster = held->gameObject().getComponent<engine::JointBreakBroadcaster>())
                engine::destroy(broadcaster);
            if (std::isfinite(reducedBreakForceDuration) && !approximately(reducedBreakForceDuration, 0)) {
                // The tween holds a handle, not the pointer, since the joint can be destroyed
                // while the force is fading; the getter then gives 0 and the setter does nothing.
                const engine::Handle<engine::ConfigurableJoint> target(held);
                engine::Tweens::to(
                    [target] {
                        const engine::ConfigurableJoint* j = target.get();
                        return j ? j->breakForce() : 0.f;
                    },
                    [target](float v) {
                        if (engine::ConfigurableJoint* j = target.get()) j->setBreakForce(v);
                    },
                    reducedBreakForce, std::max(0.f, reducedBreakForceDuration));
            }
        }
    }
    // The placement is looked up anew, since it may have changed during the wait. Subtracting
    // `delta` undoes just the shift made above and keeps any movement since; it does not depend on
    // the joint still existing.
    if (!maintainOffset && moveBack)
        if (engine::Transform* back = ownPlacement()) back->setPosition(back->position() - delta);
}

void PinCharacterBonesCharacterCustomization::onDisable() {
    if (!breakOnDisable) return;
    if (engine::ConfigurableJoint* made = joint.get()) engine::destroy(made);
    joint = nullptr;
}

PP_TYPE_IMPL(PinCharacterBonesCharacterCustomization)
