/*
 * Places the bubble once in start() and then leaves everything to one tween sequence, whose last
 * step destroys the object. The placements override one another in order: offsetX first, then the
 * UI element, then the world object if there is a canvas. The clamp to the screen comes after all
 * of them, and the sequence starts from its result.
 */
#include "game/ui/AdNotReadyFeedback.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "game/ui/UIUtils.h"

namespace {

// The graphic's own alpha is read as the goal before it is zeroed, so a shadow at 0.5 fades in to
// 0.5 and not to 1.
engine::TweenHandle fadeFrom0(engine::Graphic* graphic, float duration) {
    const float alpha = graphic->alpha();
    graphic->setAlpha(0);
    return engine::Tweens::toAlpha(
        graphic, [graphic] { return graphic->color(); }, [graphic](engine::Color c) { graphic->setColor(c); },
        alpha, duration);
}

engine::TweenHandle fadeTo(engine::Graphic* graphic, float alpha, float duration) {
    return engine::Tweens::toAlpha(
        graphic, [graphic] { return graphic->color(); }, [graphic](engine::Color c) { graphic->setColor(c); },
        alpha, duration);
}

engine::TweenHandle moveY(engine::RectTransform* rt, float y, float duration) {
    return engine::Tweens::toAxis(
        rt, [rt] { return rt->anchoredPosition(); }, [rt](engine::Vector2 p) { rt->setAnchoredPosition(p); },
        1, y, duration);
}

}  // namespace

void AdNotReadyFeedback::start() {
    engine::RectTransform& rt = engine::RectTransform::of(gameObject());
    transform().setLocalPosition({0, 0, 0});
    rt.setAnchoredPosition({offsetX, 0});
    if (engine::RectTransform* target = orientToTransform.get())
        transform().setPosition(target->transform().position());
    if (engine::Transform* world = orientToWorldTransform.get()) {
        if (engine::Canvas* canvas = rt.canvas()) {
            const engine::Vector3 p =
                UIUtils::worldToCanvasPosition(canvas->rectTransform(), world->position());
            rt.setAnchoredPosition({p.x, p.y});
        }
    }
    // The width kept on screen is what the label's text asks for, not the rectangle's own; without
    // a label it counts as 0.
    const engine::Text* label = text.get();
    UIUtils::bindToScreen(rt, {label ? label->preferredWidth() : 0.f, rt.height()});

    // Must be read after the clamp, as both moves are measured from it: with y0 = 100 and the
    // default offset the bubble rises to 240, then drops to 180.
    const float y0 = rt.anchoredPosition().y;
    engine::Graphic* own = gameObject().getComponent<engine::Graphic>();
    engine::Graphic* shade = shadow.get();
    sequence = engine::Tweens::sequence();
    sequence.setTarget(this).append(moveY(&rt, y0 + offset, kRiseSeconds).setEase(engine::Ease::OutSine));
    if (own) sequence.join(fadeFrom0(own, kRiseSeconds));
    if (shade) sequence.join(fadeFrom0(shade, kRiseSeconds));
    sequence.appendInterval(kHoldSeconds);
    sequence.append(moveY(&rt, y0 + offset - kDrop, kDropSeconds).setEase(engine::Ease::InSine));
    // These fades outlast the 0.2 s drop by 0.05 s, and the callback waits for the longest step;
    // with neither graphic present the bubble goes after 1.4 s.
    if (own) sequence.join(fadeTo(own, 0, kFadeOutSeconds));
    if (shade) sequence.join(fadeTo(shade, 0, kFadeOutSeconds));
    sequence.appendCallback([this] { destroySelf(); });
}

// The width is measured once, in start(), so a text set later does not move the bubble back
// inside.
void AdNotReadyFeedback::setText(const engine::LocalizedString* localizedString, const std::string& t) {
    if (engine::Text* label = text.get())
        UIUtils::setLocalizedText(&label->transform(), localizedString, t, false);
    if (engine::Graphic* shade = shadow.get())
        UIUtils::setLocalizedText(&shade->transform(), localizedString, t, false);
}

void AdNotReadyFeedback::setTextColor(const engine::Color& color, bool hideShadow) {
    if (engine::Text* label = text.get()) label->setColor(color);
    // The shadow is switched on or off as a whole object and keeps its own colour; only the label
    // takes the new one.
    if (engine::Graphic* shade = shadow.get()) shade->gameObject().setActive(!hideShadow);
}

void AdNotReadyFeedback::destroySelf() {
    engine::destroy(&gameObject());
}

PP_TYPE_IMPL(AdNotReadyFeedback)
