// Tween behaviours on UI graphics, UI rectangles and lights: colour, fade, anchored move and size.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "game/util/TweenBehavior.h"

namespace engine {
// Forward declarations are enough here because the handles below only name these types; the source
// file includes the full definitions, which getTween() needs to call their members.
class Graphic;
class Light;
class RectTransform;
}  // namespace engine

class TweenGraphicColorTo : public TweenBehavior {
    PP_TYPE(TweenGraphicColorTo, TweenBehavior)
  public:
    // Resolved anew on each getTween() call, so it may be filled in or changed up to that moment.
    engine::Handle<engine::Graphic> target;
    engine::Color color = engine::Color::white();
    // Length of the tween in seconds; with the default of 0 there is no time for a visible
    // transition.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    static void describe(engine::TypeBuilder<TweenGraphicColorTo>& t);
    engine::TweenHandle getTween() override;
};

class TweenLightColorTo : public TweenBehavior {
    PP_TYPE(TweenLightColorTo, TweenBehavior)
  public:
    engine::Handle<engine::Light> target;
    engine::Color color = engine::Color::white();
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    static void describe(engine::TypeBuilder<TweenLightColorTo>& t);
    engine::TweenHandle getTween() override;
};

// With `anchor`: the anchored position to (position.x, position.y); otherwise a world move to `position`.
class TweenRectTransformMove : public TweenBehavior {
    PP_TYPE(TweenRectTransformMove, TweenBehavior)
  public:
    engine::Handle<engine::RectTransform> target;
    // z matters only for the world move; with `anchor` set just x and y are read.
    engine::Vector3 position;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    // Handed to setRelative() in both the anchored and the world branch.
    bool relative = false;
    bool anchor = false;
    bool from = false;

    static void describe(engine::TypeBuilder<TweenRectTransformMove>& t);
    engine::TweenHandle getTween() override;
};

class TweenRectTransformSizeDelta : public TweenBehavior {
    PP_TYPE(TweenRectTransformSizeDelta, TweenBehavior)
  public:
    engine::Handle<engine::RectTransform> target;
    // End value for the rectangle's sizeDelta, with x and y tweened together.
    engine::Vector2 sizeDelta;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool relative = false;
    bool from = false;

    static void describe(engine::TypeBuilder<TweenRectTransformSizeDelta>& t);
    engine::TweenHandle getTween() override;
};

// The graphic's alpha to endValue.
class TweenUIFadeIn : public TweenBehavior {
    PP_TYPE(TweenUIFadeIn, TweenBehavior)
  public:
    engine::Handle<engine::Graphic> graphic;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    // Target alpha, not an amount to add. Left at the default of 0, the tween heads for full
    // transparency, so a fade to opaque needs 1 here.
    float endValue = 0;
    bool from = false;

    static void describe(engine::TypeBuilder<TweenUIFadeIn>& t);
    engine::TweenHandle getTween() override;
};
