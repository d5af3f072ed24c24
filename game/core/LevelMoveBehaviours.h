// Movers that start with their level: SwayRotation rocks an object between two local rotations endlessly,
// SimpleLeftRightMovementTouchBehavior moves a target sideways with the player's drag through the level's
// touch hub, optionally kept within a box or the main camera's view.
#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/event.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/LevelStartAwareBehavior.h"

class Level;

class SwayRotation : public LevelStartAwareBehavior {
    PP_TYPE(SwayRotation, LevelStartAwareBehavior)
  public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 toRotation;  // Euler degrees
    float duration = 0;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<SwayRotation>& t);
    void initialize() override;

  protected:
    void onDisable() override;
};

class SimpleLeftRightMovementTouchBehavior : public LevelStartAwareBehavior {
    PP_TYPE(SimpleLeftRightMovementTouchBehavior, LevelStartAwareBehavior)
  public:
    // 0 no limit, 1 within the main camera's view, 2 within `bounds`.
    enum class BoundsType { None = 0, Screen = 1, Bounds = 2 };
    // World units per screen unit of drag at scale 1.
    static constexpr float kUnitsPerScreenUnit = 0.001f;

    engine::Handle<Level> level;
    engine::Handle<engine::Transform> forward;
    engine::Handle<engine::Transform> target;
    float scale = 1;
    BoundsType boundType = BoundsType::None;
    engine::Bounds bounds;  // from its own transform, at level start

    static void describe(engine::TypeBuilder<SimpleLeftRightMovementTouchBehavior>& t);
    // Subscribes to the level's touch hub for the rest of its own life.
    void initialize() override;
    // The drag's horizontal part moves `target` along `forward`'s right; the vertical part is ignored.
    void handleMoved(engine::Vector2 screenDelta);

  protected:
    void onDestroy() override { moveListener_.disconnect(); }

  private:
    engine::Connection moveListener_;
    bool reportedMissingReference_ = false;
};

PP_ENUM(SimpleLeftRightMovementTouchBehavior::BoundsType,
        {SimpleLeftRightMovementTouchBehavior::BoundsType::None, "None"},
        {SimpleLeftRightMovementTouchBehavior::BoundsType::Screen, "Screen"},
        {SimpleLeftRightMovementTouchBehavior::BoundsType::Bounds, "Bounds"})
