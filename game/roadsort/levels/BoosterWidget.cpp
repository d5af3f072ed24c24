/*
 * Builds the tween sequences for the brush and hammer boosters. Each awake() records its model's
 * rest scale, smash() hides the model and assembles a sequence that grows it back to that scale,
 * and play() takes the sequence over, so a widget runs one animation at a time. awake() has to
 * come before smash() for the recorded values to be the model's own.
 */
#include "game/roadsort/levels/BoosterWidget.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace RoadSort {

void BoosterWidget::play(const engine::SequenceHandle& sequence, bool destroy) {
    // Without this, the previous sequence would go on driving the same model against the new one.
    sequence_.kill();
    sequence_ = sequence;
    if (!destroy) return;
    // A handle rather than a pointer, because the object may already be gone when the callback
    // runs.
    engine::Handle<engine::GameObject> owner(&gameObject());
    sequence_.appendCallback([owner] {
        if (owner) engine::destroy(owner.get());
    });
}

engine::Transform* BoosterWidget::model(const engine::Handle<engine::Transform>& part) {
    return part ? part.get() : &transform();
}

void BrushWidget::awake() {
    engine::Transform* t = model(brush);
    // Read once here: smash() ends with the model at scale zero, and a later reading would take
    // that as the rest size.
    originalBrushScale = t->localScale();
    originalBrushRotation = t->localEulerAngles();
}

void BrushWidget::smash(bool destroy) {
    engine::Transform* t = model(brush);
    // The sweep turns about the first axis; the third takes the rest x angle.
    const auto swing = [this](float degrees) {
        return engine::Vector3{degrees, originalBrushRotation.y, originalBrushRotation.x};
    };
    t->setLocalEulerAngles(swing(-kSwingDegrees));
    t->setLocalScale(engine::Vector3::zero());
    const auto stroke = [t](engine::Vector3 to) {
        return engine::tween::localRotate(t, to, kStrokeSeconds).setEase(engine::Ease::InOutSine);
    };
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    sequence
        .append(engine::tween::scale(t, originalBrushScale, kStrokeSeconds).setEase(engine::Ease::InOutSine))
        .join(stroke(swing(kSwingDegrees)))
        .append(stroke(swing(-kSwingDegrees)))
        .append(stroke(swing(kSwingDegrees)))
        .append(stroke(swing(-kSwingDegrees)))
        .append(engine::tween::scale(t, engine::Vector3::zero(), kShrinkSeconds));
    play(sequence, destroy);
}

void HammerWidget::awake() {
    originalHammerScale = model(hammer)->localScale();
}

void HammerWidget::smash(bool destroy) {
    engine::Transform* t = model(hammer);
    t->setLocalScale(engine::Vector3::zero());
    const engine::Vector3 rest = t->eulerAngles();
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    // The hammer grows at its rest rotation; the callback then snaps it to the raised tilt, and
    // the bounce returns it to rest.
    sequence.append(engine::tween::scale(t, originalHammerScale, kGrowSeconds))
        .appendCallback([t, rest] {
            t->setEulerAngles({rest.x, rest.y, kRaisedDegrees});
        })
        .append(engine::tween::rotate(t, rest, kSwingSeconds).setEase(engine::Ease::OutBounce))
        .append(engine::tween::scale(t, engine::Vector3::zero(), kShrinkSeconds));
    play(sequence, destroy);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::BoosterWidget)
PP_TYPE_IMPL(RoadSort::BrushWidget)
PP_TYPE_IMPL(RoadSort::HammerWidget)
