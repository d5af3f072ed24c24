/*
 * Makes an animated bone follow the local transform of another object, by a weight. The pinning
 * happens in lateUpdate(), and the other components here mainly steer that weight: one moves it to
 * a value when enabled, another swaps two pins back and forth for ever. They change only the
 * weight, and the pin picks it up on its next late update. A separate small component holds its
 * own object at its starting local position.
 */
#include "game/characters/behaviours/PinAnimatorBone.h"

#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"

namespace {

// The pin's target rotation with the bone's own Euler angle kept on each ignored axis.
engine::Quaternion keepIgnoredAxes(engine::Quaternion bone, engine::Quaternion pin,
                                   const FlagsVector3& ignored) {
    // With the bone at (10, 20, 30), the pin at (40, 50, 60) and y ignored, the result is built
    // from (40, 20, 60).
    const engine::Vector3 own = bone.eulerAngles();
    const engine::Vector3 pinned = pin.eulerAngles();
    return engine::Quaternion::euler(ignored.x ? own.x : pinned.x, ignored.y ? own.y : pinned.y,
                                     ignored.z ? own.z : pinned.z);
}

}  // namespace

void PinAnimatorBone::describe(engine::TypeBuilder<PinAnimatorBone>& t) {
    t.field("bone", &PinAnimatorBone::bone)
        .field("position", &PinAnimatorBone::position)
        .field("rotation", &PinAnimatorBone::rotation)
        .field("scale", &PinAnimatorBone::scale)
        .field("weight", &PinAnimatorBone::weight)
        .field("ignoredAxis", &PinAnimatorBone::ignoredAxis);
}

// Runs after the frame's update() calls, so that what they did to the bone doesn't undo the pin.
void PinAnimatorBone::lateUpdate() {
    pin();
}

void PinAnimatorBone::pin() {
    // At exactly 0 the bone is left untouched, and a missing bone isn't reported either.
    if (weight == 0) return;
    engine::Transform* target = bone.get();
    if (!target) {
        if (!reported_)
            engine::Log::error("PinAnimatorBone on " + gameObject().name() + " has no bone to pin", this);
        reported_ = true;
        return;
    }
    const engine::Transform& own = transform();
    // Position is copied whole at any weight other than 0; only scale and rotation are blended.
    if (position) target->setLocalPosition(own.localPosition());
    // Weights outside 0 to 1 are accepted: 1.5 blends like 1, while a negative one leaves the
    // scale as it is and skips the rotation below.
    const float t = engine::mathf::clamp01(weight);
    // From a bone scale of 1 to a pin scale of 3, a weight of 0.25 gives 1.5.
    if (scale) target->setLocalScale(engine::Vector3::lerp(target->localScale(), own.localScale(), t));
    if (!rotation || weight < 0) return;
    // The blend starts from the bone's rotation at this moment. It holds steady only if something
    // poses the bone anew each frame; otherwise each pass brings it closer to the pin.
    const engine::Quaternion current = target->localRotation();
    if (!ignoredAxis.isAnyEnabled()) {
        // At full weight the pin's rotation is copied exactly, without going through the blend.
        if (engine::mathf::approximately(weight, 1))
            target->setLocalRotation(own.localRotation());
        else if (weight > 0)
            target->setLocalRotation(engine::Quaternion::lerp(current, own.localRotation(), t));
        return;
    }
    if (weight > 0)
        target->setLocalRotation(
            engine::Quaternion::lerp(current, keepIgnoredAxes(current, own.localRotation(), ignoredAxis), t));
}

void SetPinAnimatorBoneWeight::describe(engine::TypeBuilder<SetPinAnimatorBoneWeight>& t) {
    t.field("bone", &SetPinAnimatorBoneWeight::bone)
        .field("pinWeight", &SetPinAnimatorBoneWeight::pinWeight)
        .field("duration", &SetPinAnimatorBoneWeight::duration)
        .field("killTweenWhenDisabled", &SetPinAnimatorBoneWeight::killTweenWhenDisabled);
}

void SetPinAnimatorBoneWeight::onEnable() {
    PinAnimatorBone* pin = bone.get();
    if (!pin) {
        if (!reported_)
            engine::Log::error("SetPinAnimatorBoneWeight on " + gameObject().name() + " has no bone pin",
                               this);
        reported_ = true;
        return;
    }
    // Applies the weight within this call instead of leaving it to a tween update.
    if (duration == 0) {
        pin->setWeight(pinWeight);
        return;
    }
    // Starts at the pin's current weight, so enabling this halfway through another change doesn't
    // make the weight jump back.
    tween = engine::Tweens::to(
        pin, [pin] { return pin->weight; }, [pin](float w) { pin->setWeight(w); }, pinWeight, duration);
}

void SetPinAnimatorBoneWeight::onDisable() {
    // Stops the tween without completing it, so the weight stays where it had got to. With the
    // flag off, the tween runs on after the disabling.
    if (tween && killTweenWhenDisabled) {
        tween.kill(false);
        tween = {};
    }
}

void FadeBetweenTwoAnimatorBonePins::describe(engine::TypeBuilder<FadeBetweenTwoAnimatorBonePins>& t) {
    t.field("from", &FadeBetweenTwoAnimatorBonePins::from)
        .field("to", &FadeBetweenTwoAnimatorBonePins::to)
        .field("duration", &FadeBetweenTwoAnimatorBonePins::duration);
}

void FadeBetweenTwoAnimatorBonePins::start() {
    // Each phase writes fixed start values, so the weights jump to 1 and 0 when it begins.
    auto fade = [](engine::Handle<PinAnimatorBone> pin, float a, float b, float seconds) {
        // Each step looks the pin up again, so if one pin is destroyed the other goes on fading.
        return engine::Tweens::toValue(a, b, seconds, [pin](float w) {
            if (PinAnimatorBone* p = pin.get()) p->setWeight(w);
        });
    };
    // Each join runs alongside the append before it, so one pin fades out while the other fades
    // in. With a duration of 2 a full round takes 4 seconds and ends with the weights it began
    // with.
    tween = engine::Tweens::sequence()
                .append(fade(from, 1, 0, duration))
                .join(fade(to, 0, 1, duration))
                .append(fade(from, 0, 1, duration))
                .join(fade(to, 1, 0, duration))
                .setLoops(-1, engine::LoopType::Restart)
                .setTarget(this);
    // A sequence built while the component is inactive must wait for onEnable() to play it.
    if (!isActiveAndEnabled()) tween.pause();
}

void FadeBetweenTwoAnimatorBonePins::onEnable() {
    tween.play();
}

void FadeBetweenTwoAnimatorBonePins::onDisable() {
    // Pausing keeps the place in the round, and onEnable() carries on from there.
    tween.pause();
}

void FadeBetweenTwoAnimatorBonePins::onDestroy() {
    // The sequence loops without end, so it has to be stopped here.
    tween.kill();
}

void LimbStretchHack::describe(engine::TypeBuilder<LimbStretchHack>& t) {
    t.field("startPosition", &LimbStretchHack::startPosition);
}

void LimbStretchHack::start() {
    // Replaces whatever value the described field held before.
    startPosition = transform().localPosition();
}

void LimbStretchHack::lateUpdate() {
    // Undoes any local movement made earlier in the frame; rotation and scale are left free.
    transform().setLocalPosition(startPosition);
}

PP_TYPE_IMPL(PinAnimatorBone)
PP_TYPE_IMPL(SetPinAnimatorBoneWeight)
PP_TYPE_IMPL(FadeBetweenTwoAnimatorBonePins)
PP_TYPE_IMPL(LimbStretchHack)
