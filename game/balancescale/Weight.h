// One movable balance weight: a value that counts on the scale, a colour (the identity sort puzzles use),
// a label and a body the player touches. It shows focus with an outline and a lift, can hide its colour
// (black mode) and flies to a new place in a jump, telling its stacks when the move counts: a third of the
// way into the flight it stops counting on the stack it left and starts counting on the one it goes to.
//
// A flight replaced before that point (the weight sent on, taken back or dropped down meanwhile) first
// settles the old flight's count, so that no total stays wrong: the old tween itself is killed and runs
// none of its callbacks.
#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/balancescale/TouchableRendererObject.h"
#include "game/balancescale/WeightSize.h"

namespace BalanceScale {

class ScalePlate;
class WeightStack;

class Weight : public TouchableRendererObject {
    PP_TYPE_NAMED(Weight, TouchableRendererObject, "BalanceScale.Weight")
  public:
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr float kCardFlightSeconds = 0.3f;
    static constexpr float kTouchBoxMultiplier = 1.5f;
    static constexpr float kRaiseStep = 0.025f;
    static constexpr float kLittleRaiseStep = 0.015f;
    static constexpr float kRaiseSeconds = 0.25f;
    static constexpr float kRaiseTurnDegrees = 20.0f;
    static constexpr engine::Color kFocusColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    int weight = 0;
    engine::Handle<engine::TextGraphic> text;
    engine::Handle<WeightStack> stack;
    engine::Color color = engine::Color::white();
    engine::Handle<WeightStack> lingeringStack;
    bool animating = false;
    engine::TweenHandle tween;
    engine::Handle<engine::Collider> collider;
    bool isBlack = false;
    bool raised = false;
    bool allowColorRenderer = true;
    float scaleMultiplier = 1.0f;
    engine::Vector3 targetLocalAnimatedPosition;
    engine::Bounds bounds;

    static void describe(engine::TypeBuilder<Weight>& t);

    float getTouchBoundsSizeMultiplier() const override { return kTouchBoxMultiplier; }
    virtual WeightSize getSize() const { return WeightSize::Unknown; }

    void setWeight(int value);
    // Uniform scale clamp((weight + 2) / p * 1.2, 0.5, 2.2) * scaleMultiplier, p the parent's world x
    // scale (1 without a parent or when that scale is about 0).
    void refreshScale();
    void setColor(engine::Color c);
    void setRendererColor(engine::Color c);
    void setBlack(bool b);
    void setFocused(bool b);
    void setRaised(bool b);
    void setAnimating(bool b);
    void setColliderEnabled(bool b);
    // Flies to targetLocalPosition in parent's space after animationDelay seconds; spins once about z on
    // the way when allowFlip and the flight crosses more than one unit in world x.
    void animateToLocalPosition(engine::Vector3 targetLocalPosition, float animationDelay, bool allowFlip,
                                engine::Transform* parent);
    // Settles a flight that has not reached its counting point yet (nothing otherwise): the weight counts
    // at its own stack from now on and both stacks report the change.
    void settlePendingFlight();
    // Ends a running flight where the weight is: settles its count, stops the jump (its callbacks never
    // run) and gives the collider back. For a weight placed without a flight.
    void stopFlight();
    // After `delay` seconds, the registry's praise text on the level HUD's safe area, in the weight's colour
    // (nothing without a balance HUD).
    void showAffirmationText(float delay);
    void showCelebrationEffect();
    engine::Bounds getBounds();
    ScalePlate* getScalePlate();

    static engine::Vector3 getScale(WeightSize size);
    static int getSizeIndex(WeightSize size);
    static WeightSize getLowerSize(WeightSize size);

  protected:
    void start() override;

  private:
    // The count moves to the target a third of the way into a flight (and at settlePendingFlight).
    void handleFlightCounted();
    void handleFlightLanded();
    engine::Task doShowAffirmationText(float delay);
    // Lift tweens, killed by the next lift or a flight.
    engine::TweenHandle raiseTween_;
};

}  // namespace BalanceScale
