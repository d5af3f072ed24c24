/*
 * Turns a character's head, either through a tweened sequence of turns or by aiming it at another
 * character's head. The sequence component waits a random time, finds the head through the
 * animator and builds steps that all refer to the rotation the head had at that moment. The aiming
 * component resolves both heads once in customize, and lateUpdate then works from those two
 * handles alone, so a head not found at first is not searched for again. Both apply their rotation
 * in the late update.
 */
#include "game/characters/customizations/HeadMovementCustomizations.h"

#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/PuppetUtils.h"
#include "game/guidepoints/IKUtils.h"
#include "game/util/RandomUtils.h"

using Type = HeadMovementEffectCharacterCustomization::Type;

namespace {

// A step of a head sequence: from wherever the head is to r0 turned by `degrees` about the local axis.
engine::TweenHandle turnTo(engine::Transform* head, engine::Quaternion r0, engine::Vector3 axis,
                           float degrees, float seconds) {
    // Multiplying on the right turns about the head's own axis as it stands in r0. Each target is
    // absolute, measured from r0 and not from the previous step, so no error builds up over many
    // loops.
    return engine::tween::localRotateQuaternion(head, r0 * engine::Quaternion::angleAxis(degrees, axis),
                                                seconds);
}

}  // namespace

void HeadMovementEffectCharacterCustomization::describe(
    engine::TypeBuilder<HeadMovementEffectCharacterCustomization>& t) {
    // Registered as type although the member is movementType.
    t.field("type", &HeadMovementEffectCharacterCustomization::movementType)
        .field("loop", &HeadMovementEffectCharacterCustomization::loop)
        .field("flip", &HeadMovementEffectCharacterCustomization::flip)
        .field("intensity", &HeadMovementEffectCharacterCustomization::intensity);
}

void HeadMovementEffectCharacterCustomization::customize(CharacterPlaceholder&) {
    startTask(doCustomize());
}

engine::Task HeadMovementEffectCharacterCustomization::doCustomize() {
    // The random wait keeps characters that load together from moving their heads in step.
    co_await engine::waitSeconds(RandomUtils::getRange(0.f, kMaxStartDelay));
    engine::Animator* animator = requireAnimator();
    if (!animator) co_return;
    engine::Transform* head = IKUtils::getHead(animator);
    if (!head) {
        engine::Log::error("HeadMovementEffectCharacterCustomization on " + gameObject().name() +
                               " finds no head on its character",
                           this);
        co_return;
    }
    // Varies the swing between 80 and 100 percent, so with an intensity of 0.5 the scale lies
    // between 0.4 and 0.5. TalkShort uses neither this factor nor intensity.
    const float s = RandomUtils::getRange(0.8f, 1.f);
    switch (movementType) {
        case Type::Alert:
            // Same movement as LookAround at half the time scale: a cycle lasts 3.5 times the
            // scale, so 1.75 s here against 3.5 s there, and 0.525 s for TalkShort.
            lookAround(head, s * intensity, 0.5f);
            break;
        case Type::LookAround:
            lookAround(head, s * intensity, 1);
            break;
        case Type::LookRight:
            lookRight(head, s * intensity, 1);
            break;
        case Type::TalkShort:
            talk(head, 0.1f, 0.15f);
            break;
    }
}

void HeadMovementEffectCharacterCustomization::lookAround(engine::Transform* head, float scale,
                                                          float timeScale) {
    // The y axis makes the head swing sideways. A loop count of 0 plays the sequence once unless
    // loop is set.
    tilHeat(head, engine::Vector3(0, 1, 0), scale, timeScale, 0);
}

void HeadMovementEffectCharacterCustomization::talk(engine::Transform* head, float scale, float timeScale) {
    // The x axis makes the head nod.
    tilHeat(head, engine::Vector3(1, 0, 0), scale, timeScale, kTalkCycles);
}

void HeadMovementEffectCharacterCustomization::tilHeat(engine::Transform* head, engine::Vector3 axis,
                                                       float scale, float timeScale, int loopCount) {
    // flip negates the swing but not the overshoot. Taking 20 degrees and an overshoot of 5 as
    // sample values, the targets are 20, 15, 0, -20, -25, 0, and with flip -20, -25, 0, 20, 15, 0.
    const float a = kTurnDegrees * scale * (flip ? -1.f : 1.f);
    const engine::Quaternion r0 = head->localRotation();
    const float half = 0.5f * timeScale;
    tween = engine::Tweens::sequence()
                .append(turnTo(head, r0, axis, a, half))
                .append(turnTo(head, r0, axis, a - kOvershootDegrees, timeScale))
                .append(turnTo(head, r0, axis, 0, half))
                .append(turnTo(head, r0, axis, -a, half))
                .append(turnTo(head, r0, axis, -(a + kOvershootDegrees), half))
                .append(turnTo(head, r0, axis, 0, half))
                .setUpdate(engine::UpdateType::Late);
    // loop takes precedence over loopCount. The last step returns to r0, so the next cycle joins
    // on without a jump.
    if (loop)
        tween.setLoops(-1, engine::LoopType::Restart);
    else if (loopCount > 0)
        tween.setLoops(loopCount, engine::LoopType::Restart);
}

void HeadMovementEffectCharacterCustomization::lookRight(engine::Transform* head, float scale,
                                                         float timeScale) {
    const float a = kTurnDegrees * scale * (flip ? -1.f : 1.f);
    const engine::Quaternion r0 = head->localRotation();
    const engine::Vector3 up(0, 1, 0);
    constexpr float kPauseSeconds = 2;
    // Unlike tilHeat, no step leads back to r0: the head rests at the reduced angle during the
    // pause. The pause is not scaled; at a time scale of 1 the turns take 3 s and a cycle 5 s.
    tween = engine::Tweens::sequence()
                .append(turnTo(head, r0, up, a, 0.5f * timeScale))
                .append(turnTo(head, r0, up, a - kOvershootDegrees, timeScale))
                .append(turnTo(head, r0, up, a, 0.5f * timeScale))
                .append(turnTo(head, r0, up, a - kOvershootDegrees, timeScale))
                .appendInterval(kPauseSeconds)
                .setUpdate(engine::UpdateType::Late);
    if (loop) tween.setLoops(-1, engine::LoopType::Restart);
}

void HeadMovementEffectCharacterCustomization::onDisable() {
    // Without this an endless sequence would go on turning the head after the component is
    // disabled.
    tween.kill(false);
    tween = {};
}

void HeadKeepLookingAtTargetCustomization::describe(
    engine::TypeBuilder<HeadKeepLookingAtTargetCustomization>& t) {
    t.field("other", &HeadKeepLookingAtTargetCustomization::other)
        .field("usePuppet", &HeadKeepLookingAtTargetCustomization::usePuppet)
        .field("maxAngleDelta", &HeadKeepLookingAtTargetCustomization::maxAngleDelta);
}

void HeadKeepLookingAtTargetCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    head = IKUtils::getHead(animator);
    ConfigurableCharacter* otherCharacter = other.get() ? other->getCharacter() : nullptr;
    // With usePuppet the target is the rigid body of the ragdoll's head muscle, so the gaze
    // follows the physical head; otherwise it is the head bone of the animator.
    if (otherCharacter && usePuppet) {
        engine::Muscle* muscle =
            PuppetUtils::getBoneMuscle(otherCharacter->getPuppet(), engine::HumanBodyBones::Head);
        engine::Rigidbody* body = muscle ? muscle->rigidbody.get() : nullptr;
        target = body ? &body->transform() : nullptr;
    } else if (otherCharacter) {
        engine::Animator* otherAnimator = otherCharacter->getAnimator();
        target = otherAnimator ? otherAnimator->getBoneTransform(engine::HumanBodyBones::Head) : nullptr;
    }
    // If both are missing, only the character's own head is named. The component stays in place
    // afterwards, and turnHead returns early on each frame.
    if (!head.get() || !target.get())
        engine::Log::error("HeadKeepLookingAtTargetCustomization on " + gameObject().name() + " finds no " +
                               (head.get() ? "head of the other character" : "head on its character"),
                           this);
}

void HeadKeepLookingAtTargetCustomization::lateUpdate() {
    turnHead();
}

void HeadKeepLookingAtTargetCustomization::turnHead() {
    engine::Transform* own = head.get();
    engine::Transform* towards = target.get();
    if (!own || !towards) return;
    // A maxAngleDelta of 0 means no limit, not no movement: the head faces the target at once.
    if (engine::mathf::approximately(maxAngleDelta, 0)) {
        own->lookAt(towards->position());
        return;
    }
    const engine::Quaternion d = engine::Quaternion::lookRotation(towards->position() - own->position());
    const engine::Quaternion c = own->rotation();
    // A quaternion and its negative are the same rotation, so the absolute value is needed to get
    // the shorter angle, between 0 and 180 degrees.
    const float dot = std::fabs(engine::Quaternion::dot(c, d));
    // This threshold is an angle of about 0.16 degrees. Snapping below it also keeps theta away
    // from 0, by which the last step divides.
    if (dot > 0.999999f) {
        own->setRotation(d);
        return;
    }
    const float theta = 2.f * std::acos(std::fmin(dot, 1.f)) * engine::mathf::Rad2Deg;
    // maxAngleDelta is in degrees for each late update. With 3 and theta 90 the fraction is 1/30,
    // a turn of 3 degrees; with theta 2 it would be 1.5 and is capped at 1, so the head lands on
    // the target instead of passing it.
    own->setRotation(engine::Quaternion::slerpUnclamped(c, d, std::fmin(1.f, maxAngleDelta / theta)));
}

PP_TYPE_IMPL(HeadMovementEffectCharacterCustomization)
PP_TYPE_IMPL(HeadKeepLookingAtTargetCustomization)
