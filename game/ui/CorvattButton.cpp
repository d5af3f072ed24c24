/*
 * Counts down by filling a copy of the button's image and presses a target button when the copy is
 * full. start() settles the duration and goes to startTimer(), at once or after a delay; that
 * builds the copy, hides noThanksButton and starts the tween. From then on update() stops the
 * tween while an ad is displayed and starts a new one afterwards. A finished tween ends in
 * click(), which presses the target or brings noThanksButton back.
 */
#include "game/ui/CorvattButton.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/AdManager.h"
#include "game/util/ColorUtils.h"

PP_TYPE_IMPL(CorvattButton)

namespace {
void setShown(engine::Button* button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}
// The partner is hidden while counting, so its own active state is not asked: only its flag, its
// component and the canvas groups above it.
bool acceptsPress(const engine::Button& button) {
    return button.interactable && button.enabled() &&
           engine::CanvasGroup::interactableFor(button.gameObject());
}
}  // namespace

void CorvattButton::describe(engine::TypeBuilder<CorvattButton>& t) {
    t.field("noThanksButton", &CorvattButton::noThanksButton)
        .field("minimumDelay", &CorvattButton::minimumDelay)
        .field("delayBeforeTimer", &CorvattButton::delayBeforeTimer);
}

void CorvattButton::start() {
    // The tint darkens the button's own colour; the filling copy keeps the colour it had.
    if (auto* image = gameObject().getComponent<engine::Image>()) {
        // Saved before tinting, because startTimer() may run seconds later, when the image holds
        // only the darkened colour.
        fillColor_ = image->color();
        image->setColor(fillColor_ * ColorUtils::hex(kTint));
    }
    // A delay that is not a number counts as none.
    duration = std::isfinite(minimumDelay) ? std::max(kShortestDuration, minimumDelay) : kShortestDuration;
    // Zero, negative, infinite and not-a-number delays all start the timer at once.
    if (delayBeforeTimer > 0 && std::isfinite(delayBeforeTimer)) {
        // Lets isCounting() answer true during the delay, when there is no tween yet.
        waiting_ = true;
        startTask(doStartTimerAfter(delayBeforeTimer));
    } else
        startTimer();
}

engine::Task CorvattButton::doStartTimerAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    startTimer();
}

void CorvattButton::update() {
    // Ads are ignored until startTimer() has set the flag; one already on display then is noticed
    // at the next update.
    if (!timerEnabled) return;
    AdManager* ads = AdManager::Instance();
    setAdCurrentlyShown(ads && ads->isAdCurrentlyDisplayed);
}

void CorvattButton::onDestroy() {
    // The tween's callback uses `this`, so it must not outlive the component.
    killTween();
}

void CorvattButton::startTimer() {
    waiting_ = false;
    button = gameObject().getComponent<engine::Button>();
    targetButton = noThanksButton ? noThanksButton : button;
    auto* image = gameObject().getComponent<engine::Image>();
    // Without an image there is nothing to fill: no countdown starts and noThanksButton stays as
    // it was.
    if (!image) return;
    timerEnabled = true;

    engine::GameObject* fill = engine::GameObject::create(kFillName, &transform());
    fill->transform().setLocalPosition({0, 0, 0});
    fill->transform().setLocalScale({1, 1, 1});
    fill->transform().setAsFirstSibling();
    auto& fillRect = engine::RectTransform::of(*fill);
    const engine::Rect source = engine::RectTransform::of(gameObject()).rect();
    fillRect.setSizeDelta({source.width, source.height});
    cloneImage = fill->addComponent<engine::Image>();
    cloneImage->sprite = image->sprite;
    cloneImage->setColor(fillColor_);
    // The copy lies over the button's area and must not take the touches meant for it.
    cloneImage->raycastTarget = false;
    cloneImage->preserveAspect = true;
    cloneImage->imageType = engine::ImageType::Filled;
    cloneImage->fillMethod = engine::FillMethod::Horizontal;
    cloneImage->setFillAmount(0);

    setShown(noThanksButton.get(), false);
    startTween();
}

void CorvattButton::startTween() {
    if (!cloneImage || !targetButton || !(duration > 0)) return;
    // Held as a handle because the target may be destroyed during the count; click() then gets
    // null and shows noThanksButton.
    engine::Handle<engine::Button> target = targetButton;
    tween =
        engine::Tweens::sequence()
            .append(engine::tween::fillAmount(cloneImage.get(), 1, duration).setEase(engine::Ease::Linear))
            .appendCallback([this, target] { click(target.get()); })
            .setTarget(this);
}

void CorvattButton::killTween() {
    if (tween) tween.kill();
}

void CorvattButton::setAdCurrentlyShown(bool shown) {
    // update() calls this every frame, so only a change may act; otherwise the tween would be
    // restarted each time. A restarted tween is given the whole duration again, not the time that
    // was left.
    if (shown == adCurrentlyShown) return;
    adCurrentlyShown = shown;
    killTween();
    if (!shown) startTween();
}

bool CorvattButton::isCounting() const {
    return waiting_ || tween.isActive();
}

bool CorvattButton::isOffline() const {
    return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}

void CorvattButton::click(engine::Button* target) {
    // Both buttons have to accept a press and the network must be reachable. If not,
    // noThanksButton is shown again so that the player can press it; without one, nothing happens.
    if (target && acceptsPress(*target) && button && button->isInteractable() && !isOffline()) {
        target->onClick.invoke();
        return;
    }
    setShown(noThanksButton.get(), true);
}
