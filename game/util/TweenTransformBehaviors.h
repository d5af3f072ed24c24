// Tween behaviours that move, rotate or scale a transform towards the pose of the marker (the transform
// of the object carrying the component).
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "game/util/TweenBehavior.h"

// The fields every transform tween shares, listed in its field table before its own: the transform it
// tweens, the tween's length in seconds and its ease. Content names the tweens below, never this base.
class TweenTransformBehavior : public TweenBehavior {
    PP_TYPE(TweenTransformBehavior, TweenBehavior)
  public:
    engine::Handle<engine::Transform> target;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    static void describe(engine::TypeBuilder<TweenTransformBehavior>& t);
};

// Blendable move of `target` by the marker's local (localSpace) or world position.
class TweenMoveBy : public TweenTransformBehavior {
    PP_TYPE(TweenMoveBy, TweenTransformBehavior)
  public:
    bool localSpace = false;
    bool relative = false;

    static void describe(engine::TypeBuilder<TweenMoveBy>& t);
    engine::TweenHandle getTween() override;
};

// Move of `target` to the marker's local (local move) or world position.
class TweenMoveTo : public TweenTransformBehavior {
    PP_TYPE(TweenMoveTo, TweenTransformBehavior)
  public:
    bool localSpace = false;
    bool relative = false;

    static void describe(engine::TypeBuilder<TweenMoveTo>& t);
    engine::TweenHandle getTween() override;
};

// Blendable turn of `target` by the marker's local Euler angles (each in 0..360), never beyond one turn.
class TweenRotateBy : public TweenTransformBehavior {
    PP_TYPE(TweenRotateBy, TweenTransformBehavior)
  public:
    bool localSpace = false;
    bool relative = false;

    static void describe(engine::TypeBuilder<TweenRotateBy>& t);
    engine::TweenHandle getTween() override;
};

// Local rotation to the marker's local rotation (localSpace), else world rotation to its Euler angles.
class TweenRotateTo : public TweenTransformBehavior {
    PP_TYPE(TweenRotateTo, TweenTransformBehavior)
  public:
    bool from = false;
    bool localSpace = false;
    bool relative = false;

    static void describe(engine::TypeBuilder<TweenRotateTo>& t);
    engine::TweenHandle getTween() override;
};

// Scale of `target` to the marker's local scale; a non-zero optionalOriginalScale is set at once first.
class TweenScaleTo : public TweenTransformBehavior {
    PP_TYPE(TweenScaleTo, TweenTransformBehavior)
  public:
    bool from = false;
    engine::Vector3 optionalOriginalScale{0, 0, 0};

    static void describe(engine::TypeBuilder<TweenScaleTo>& t);
    engine::TweenHandle getTween() override;
};
