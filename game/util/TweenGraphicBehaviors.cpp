/*
 * Builds tweens for colours, for anchored or world moves, and for rectangle sizes and alpha. Each
 * describe() ties field names to members; each getTween() then reads those members, resolves its
 * handle to a raw pointer and gives the engine either a getter and setter over that object or, for
 * a world move, the object's transform. A handle that resolves to nothing ends in missingTarget()
 * with the class name, before the pointer is captured or used. Ease, and where present relative
 * and from, are applied to the finished tween just before it is returned.
 */
#include "game/util/TweenGraphicBehaviors.h"

#include "engine/render/light.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

// The quoted names are separate from the C++ member names: renaming a member leaves them as they
// are, while editing a string changes the name the field goes by in the table.
void TweenGraphicColorTo::describe(engine::TypeBuilder<TweenGraphicColorTo>& t) {
    t.field("target", &TweenGraphicColorTo::target)
        .field("color", &TweenGraphicColorTo::color)
        .field("duration", &TweenGraphicColorTo::duration)
        .field("ease", &TweenGraphicColorTo::ease);
}

engine::TweenHandle TweenGraphicColorTo::getTween() {
    engine::Graphic* g = target.get();
    if (!g) return engine::Tweens::missingTarget("TweenGraphicColorTo");
    // Getter and setter work on the whole colour, so alpha travels to the alpha of `color` as
    // well; TweenUIFadeIn is the one that changes alpha alone. The lambdas hold the raw pointer,
    // not the handle, so they may run only while the graphic exists.
    return engine::Tweens::to(
               g, [g] { return g->color(); }, [g](engine::Color c) { g->setColor(c); }, color, duration)
        .setEase(ease);
}

void TweenLightColorTo::describe(engine::TypeBuilder<TweenLightColorTo>& t) {
    t.field("target", &TweenLightColorTo::target)
        .field("color", &TweenLightColorTo::color)
        .field("duration", &TweenLightColorTo::duration)
        .field("ease", &TweenLightColorTo::ease);
}

engine::TweenHandle TweenLightColorTo::getTween() {
    engine::Light* light = target.get();
    if (!light) return engine::Tweens::missingTarget("TweenLightColorTo");
    // A light's colour is a plain member, so the lambdas read and assign it directly where the
    // graphic version goes through color() and setColor().
    return engine::Tweens::to(
               light, [light] { return light->color; }, [light](engine::Color c) { light->color = c; }, color,
               duration)
        .setEase(ease);
}

void TweenRectTransformMove::describe(engine::TypeBuilder<TweenRectTransformMove>& t) {
    t.field("target", &TweenRectTransformMove::target)
        .field("position", &TweenRectTransformMove::position)
        .field("duration", &TweenRectTransformMove::duration)
        .field("ease", &TweenRectTransformMove::ease)
        .field("relative", &TweenRectTransformMove::relative)
        .field("anchor", &TweenRectTransformMove::anchor)
        .field("from", &TweenRectTransformMove::from);
}

engine::TweenHandle TweenRectTransformMove::getTween() {
    engine::RectTransform* rt = target.get();
    if (!rt) return engine::Tweens::missingTarget("TweenRectTransformMove");
    // `anchor` picks the coordinate system as well as the call. The anchored position has two
    // axes, so a position of (10, 20, 5) moves to (10, 20) and the 5 is dropped.
    if (anchor) {
        engine::TweenHandle tween = engine::Tweens::to(
            rt, [rt] { return rt->anchoredPosition(); },
            [rt](engine::Vector2 v) { rt->setAnchoredPosition(v); }, engine::Vector2{position.x, position.y},
            duration);
        // In this branch setFrom() comes before setRelative(), and in the world branch it comes
        // last. Folding the two branches together would change the call order in one of them.
        if (from) tween.setFrom();
        tween.setRelative(relative);
        tween.setEase(ease);
        return tween;
    }
    // The world move uses x, y and z of `position` and goes through the rectangle's transform,
    // leaving the anchored accessors out of it.
    engine::TweenHandle tween = engine::tween::move(&rt->transform(), position, duration, false);
    tween.setRelative(relative);
    tween.setEase(ease);
    if (from) tween.setFrom();
    return tween;
}

void TweenRectTransformSizeDelta::describe(engine::TypeBuilder<TweenRectTransformSizeDelta>& t) {
    t.field("target", &TweenRectTransformSizeDelta::target)
        .field("sizeDelta", &TweenRectTransformSizeDelta::sizeDelta)
        .field("duration", &TweenRectTransformSizeDelta::duration)
        .field("ease", &TweenRectTransformSizeDelta::ease)
        .field("relative", &TweenRectTransformSizeDelta::relative)
        .field("from", &TweenRectTransformSizeDelta::from);
}

engine::TweenHandle TweenRectTransformSizeDelta::getTween() {
    engine::RectTransform* rt = target.get();
    if (!rt) return engine::Tweens::missingTarget("TweenRectTransformSizeDelta");
    // The tween drives sizeDelta() itself, so the end value is in the same terms as that property,
    // not a final width and height.
    engine::TweenHandle tween = engine::Tweens::to(
        rt, [rt] { return rt->sizeDelta(); }, [rt](engine::Vector2 v) { rt->setSizeDelta(v); }, sizeDelta,
        duration);
    tween.setRelative(relative);
    tween.setEase(ease);
    if (from) tween.setFrom();
    return tween;
}

void TweenUIFadeIn::describe(engine::TypeBuilder<TweenUIFadeIn>& t) {
    t.field("graphic", &TweenUIFadeIn::graphic)
        .field("duration", &TweenUIFadeIn::duration)
        .field("ease", &TweenUIFadeIn::ease)
        .field("endValue", &TweenUIFadeIn::endValue)
        .field("from", &TweenUIFadeIn::from);
}

engine::TweenHandle TweenUIFadeIn::getTween() {
    engine::Graphic* g = graphic.get();
    if (!g) return engine::Tweens::missingTarget("TweenUIFadeIn");
    // toAlpha() takes a single float as its end value but still needs a getter and setter for the
    // full colour, since the graphic is read and written as one Color.
    engine::TweenHandle tween = engine::Tweens::toAlpha(
        g, [g] { return g->color(); }, [g](engine::Color c) { g->setColor(c); }, endValue, duration);
    tween.setEase(ease);
    if (from) tween.setFrom();
    return tween;
}

PP_TYPE_IMPL(TweenGraphicColorTo)
PP_TYPE_IMPL(TweenLightColorTo)
PP_TYPE_IMPL(TweenRectTransformMove)
PP_TYPE_IMPL(TweenRectTransformSizeDelta)
PP_TYPE_IMPL(TweenUIFadeIn)
