/*
 * Builds UI tweens from getter and setter lambdas over a component pointer. The RectTransform
 * position shortcuts share one accessor pair and differ in the Tweens function they feed: to,
 * toAxis, punch or shake. The Graphic colour and fade shortcuts share another pair. Every path
 * tests the component for null before building accessors, and the RectTransform shortcuts apply
 * setSnapping to the new handle last.
 */
#include "engine/tween_ui/ui_tweens.h"

#include "engine/math/vector3.h"

namespace engine::tween {
namespace {

// Accessors capture only the component pointer: the tween never calls them once it is destroyed.
auto anchoredGetter(RectTransform* r) {
    return [r] { return r->anchoredPosition(); };
}
auto anchoredSetter(RectTransform* r) {
    return [r](Vector2 v) { r->setAnchoredPosition(v); };
}
auto graphicGetter(Graphic* g) {
    return [g] { return g->color(); };
}
auto graphicSetter(Graphic* g) {
    return [g](Color c) { g->setColor(c); };
}

// Common body of the one-axis forms. Axis 0 is x and 1 is y; what is the shortcut name reported
// when r is null, so the message names the function the caller used.
TweenHandle anchorAxis(RectTransform* r, const char* what, int axis, float end, float d, bool snap) {
    if (!r) return Tweens::missingTarget(what);
    return Tweens::toAxis(r, anchoredGetter(r), anchoredSetter(r), axis, end, d).setSnapping(snap);
}

}  // namespace

TweenHandle anchorPos(RectTransform* r, Vector2 end, float d, bool snap) {
    if (!r) return Tweens::missingTarget("anchorPos");
    return Tweens::to(r, anchoredGetter(r), anchoredSetter(r), end, d).setSnapping(snap);
}
TweenHandle anchorPosX(RectTransform* r, float end, float d, bool snap) {
    return anchorAxis(r, "anchorPosX", 0, end, d, snap);
}
TweenHandle anchorPosY(RectTransform* r, float end, float d, bool snap) {
    return anchorAxis(r, "anchorPosY", 1, end, d, snap);
}

// The accessors work in Vector2 but the punch is passed as a Vector3, so z is filled with 0: a
// punch of (20, 5) goes in as (20, 5, 0).
TweenHandle punchAnchorPos(RectTransform* r, Vector2 punch, float d, int vibrato, float elasticity,
                           bool snap) {
    if (!r) return Tweens::missingTarget("punchAnchorPos");
    return Tweens::punch(r, anchoredGetter(r), anchoredSetter(r), Vector3(punch.x, punch.y, 0), d, vibrato,
                         elasticity)
        .setSnapping(snap);
}

TweenHandle shakeAnchorPos(RectTransform* r, float d, float strength, int vibrato, float randomness,
                           bool snap, bool fadeOut) {
    // Building a Vector2 selects the overload below; passing the float on would call this function
    // again without end. A strength of 100 becomes (100, 100). The null test is left to that
    // overload.
    return shakeAnchorPos(r, d, Vector2{strength, strength}, vibrato, randomness, snap, fadeOut);
}
TweenHandle shakeAnchorPos(RectTransform* r, float d, Vector2 strength, int vibrato, float randomness,
                           bool snap, bool fadeOut) {
    if (!r) return Tweens::missingTarget("shakeAnchorPos");
    return Tweens::shake(r, anchoredGetter(r), anchoredSetter(r), d, Vector3(strength.x, strength.y, 0),
                         vibrato, randomness, fadeOut)
        .setSnapping(snap);
}

TweenHandle sizeDelta(RectTransform* r, Vector2 end, float d, bool snap) {
    if (!r) return Tweens::missingTarget("sizeDelta");
    return Tweens::to(
               r, [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->setSizeDelta(v); }, end, d)
        .setSnapping(snap);
}

// The image is both the tween's target and the pointer its lambdas capture, so the target check
// covers each dereference.
TweenHandle fillAmount(Image* image, float end, float d) {
    if (!image) return Tweens::missingTarget("fillAmount");
    return Tweens::to(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->setFillAmount(v); }, end,
        d);
}

TweenHandle color(Graphic* g, Color end, float d) {
    if (!g) return Tweens::missingTarget("color");
    return Tweens::to(g, graphicGetter(g), graphicSetter(g), end, d);
}
// Takes the same accessors as color, but toAlpha drives one component of what they carry, so the
// end is a float.
TweenHandle fade(Graphic* g, float end, float d) {
    if (!g) return Tweens::missingTarget("fade");
    return Tweens::toAlpha(g, graphicGetter(g), graphicSetter(g), end, d);
}

// A group's alpha is a plain float field, so Tweens::to is enough and no colour accessors are
// needed.
TweenHandle fade(CanvasGroup* group, float end, float d) {
    if (!group) return Tweens::missingTarget("fade");
    return Tweens::to(
        group, [group] { return group->alpha; }, [group](float v) { group->alpha = v; }, end, d);
}

}  // namespace engine::tween
