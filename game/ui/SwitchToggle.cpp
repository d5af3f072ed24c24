/*
 * Shows an on/off toggle by recolouring two images and sliding a knob between mirrored positions.
 * awake() fills in handles left empty, records the off position and off colours from the scene
 * objects, then subscribes to the toggle. Clicks arrive through OnSwitch(), changes from code
 * through setValue() or refreshSwitchValue(). All of them end in show(), which does nothing until
 * awake() has recorded the off state.
 */
#include "game/ui/SwitchToggle.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace {

engine::Color opaque(engine::Color c) {
    c.a = 1;
    return c;
}

// Gives the image the colour at the alpha it has now (a fade in progress goes on).
void paint(engine::Image* image, engine::Color c) {
    if (!image) return;
    c.a = image->alpha();
    image->setColor(c);
}

}  // namespace

void SwitchToggle::describe(engine::TypeBuilder<SwitchToggle>& t) {
    t.field("uiHandleRectTransform", &SwitchToggle::uiHandleRectTransform)
        .field("backgroundActiveColor", &SwitchToggle::backgroundActiveColor)
        .field("handleActiveColor", &SwitchToggle::handleActiveColor)
        .field("backgroundImage", &SwitchToggle::backgroundImage)
        .field("handleImage", &SwitchToggle::handleImage)
        .field("backgroundDefaultColor", &SwitchToggle::backgroundDefaultColor)
        .field("handleDefaultColor", &SwitchToggle::handleDefaultColor)
        .field("toggle", &SwitchToggle::toggle)
        .field("handlePosition", &SwitchToggle::handlePosition)
        .field("allowAnimating", &SwitchToggle::allowAnimating)
        .operation("OnSwitch", &SwitchToggle::OnSwitch);
}

void SwitchToggle::awake() {
    if (!toggle) toggle = gameObject().getComponent<engine::Toggle>();
    if (!backgroundImage) backgroundImage = gameObject().getComponent<engine::Image>();
    if (engine::RectTransform* knob = uiHandleRectTransform.get()) {
        if (!handleImage) handleImage = knob->gameObject().getComponent<engine::Image>();
        // Must be read before the refresh below, which may move the knob to its mirrored side. Any
        // value set on the template is replaced here.
        handlePosition = knob->anchoredPosition();
    }
    // The colours only: the alpha is the screen's fade, which the switch leaves alone.
    if (engine::Image* image = backgroundImage.get()) backgroundDefaultColor = opaque(image->color());
    if (engine::Image* image = handleImage.get()) handleDefaultColor = opaque(image->color());
    created_ = true;
    if (engine::Toggle* t = toggle.get()) {
        // The listener looks the switch up through a handle on each call and does nothing when the
        // handle comes back empty.
        const engine::Handle<SwitchToggle> self(this);
        t->onValueChanged.addListener(
            [self](bool on) {
                if (SwitchToggle* s = self.get()) s->OnSwitch(on);
            },
            this);
    }
    // The toggle may already be on at creation, so the knob is placed at once, without a slide.
    refreshSwitchValue();
}

bool SwitchToggle::isOn() const {
    const engine::Toggle* t = toggle.get();
    return t && t->isOn();
}

void SwitchToggle::setValue(bool on, bool animate) {
    // The toggle stays silent, so OnSwitch() does not run and show() has to be called directly.
    // Before awake() only an already assigned toggle takes the value; awake() then displays it.
    if (engine::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(on);
    show(on, animate);
}

void SwitchToggle::refreshSwitchValue() {
    show(isOn(), false);
}

void SwitchToggle::OnSwitch(bool on) {
    show(on, true);
}

void SwitchToggle::show(bool on, bool animate) {
    if (!created_) return;
    paint(backgroundImage.get(), on ? backgroundActiveColor : backgroundDefaultColor);
    paint(handleImage.get(), on ? handleActiveColor : handleDefaultColor);
    engine::RectTransform* knob = uiHandleRectTransform.get();
    if (!knob) return;
    // With handlePosition (-20, 0) the knob rests at (-20, 0) when off and at (20, 0) when on; y
    // is the same for both.
    const engine::Vector2 target{on ? -handlePosition.x : handlePosition.x, handlePosition.y};
    // A slide still running would go on pulling the knob to its old target, so it is ended first,
    // even before a direct jump.
    engine::Tweens::kill(knob);
    if (animate && allowAnimating)
        engine::tween::anchorPos(knob, target, kAnimationSeconds);
    else
        knob->setAnchoredPosition(target);
}

PP_TYPE_IMPL(SwitchToggle)
