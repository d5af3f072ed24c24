// The widgets the fill and erase boosters play over the board, placed at the board centre by the level.
// The brush pops up and sweeps side to side three times before it shrinks away (1.65 s); the hammer pops
// up, swings down from a raised tilt with a bounce and shrinks away (2.25 s). Each records its model's
// rest scale (and the brush its rest rotation) when it is created and plays from there every time.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/util/Generatable.h"

namespace RoadSort {

class BoosterWidget : public engine::Behaviour, public Generatable {
    PP_TYPE_NAMED(BoosterWidget, engine::Behaviour, "RoadSort.BoosterWidget")
  public:
    // Plays the animation; with `destroy` the widget's object goes at its end.
    virtual void smash(bool destroy) = 0;
    // Preview: plays without destroying.
    void generate() override { smash(false); }

  protected:
    // Replaces the running animation.
    void play(const engine::SequenceHandle& sequence, bool destroy);
    // The model, this object's transform when none is set.
    engine::Transform* model(const engine::Handle<engine::Transform>& part);

  private:
    engine::SequenceHandle sequence_;
};

class BrushWidget : public BoosterWidget {
    PP_TYPE_NAMED(BrushWidget, BoosterWidget, "RoadSort.BrushWidget")
  public:
    static constexpr float kSwingDegrees = 40.0f;
    static constexpr float kStrokeSeconds = 0.35f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr float kSmashSeconds = 4 * kStrokeSeconds + kShrinkSeconds;

    engine::Handle<engine::Transform> brush;
    engine::Vector3 originalBrushScale = engine::Vector3::one();
    // Local Euler angles in degrees, each in 0..360.
    engine::Vector3 originalBrushRotation;

    static void describe(engine::TypeBuilder<BrushWidget>& t) { t.field("brush", &BrushWidget::brush); }
    void smash(bool destroy) override;

  protected:
    void awake() override;
};

class HammerWidget : public BoosterWidget {
    PP_TYPE_NAMED(HammerWidget, BoosterWidget, "RoadSort.HammerWidget")
  public:
    // The swing starts tilted this far about the forward axis.
    static constexpr float kRaisedDegrees = -45.0f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kSwingSeconds = 1.5f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr float kSmashSeconds = kGrowSeconds + kSwingSeconds + kShrinkSeconds;

    engine::Handle<engine::Transform> hammer;
    engine::Vector3 originalHammerScale = engine::Vector3::one();

    static void describe(engine::TypeBuilder<HammerWidget>& t) { t.field("hammer", &HammerWidget::hammer); }
    void smash(bool destroy) override;

  protected:
    void awake() override;
};

}  // namespace RoadSort
