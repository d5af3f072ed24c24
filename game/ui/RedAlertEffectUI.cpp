/*
 * Drives the overlay with tweens that start() sets up and, on request, a boss picture run by a
 * task. The glow pulse loops without end and is held in pulse_ so that onDisable can stop it. The
 * boss flight is a separate sequence, and the task beside it times the fade and the hiding by its
 * own waits.
 */
#include "game/ui/RedAlertEffectUI.h"

#include "engine/scene/transform.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr float kBossStartY = -1200;
constexpr float kBossInSeconds = 0.5f;
constexpr float kBossRise = 50;
constexpr float kBossRiseSeconds = 1.5f;
constexpr float kBossDrop = 800;
constexpr float kBossDropSeconds = 0.25f;
constexpr float kBossFadeAfterSeconds = 1.5f;
constexpr float kBossFadeSeconds = 0.5f;
constexpr float kBossHideAfterFadeSeconds = 1;

}  // namespace

void RedAlertEffectUI::describe(engine::TypeBuilder<RedAlertEffectUI>& t) {
    t.field("glow", &RedAlertEffectUI::glow)
        .field("pulsateGlow", &RedAlertEffectUI::pulsateGlow)
        .field("message", &RedAlertEffectUI::message)
        .field("stripes", &RedAlertEffectUI::stripes)
        .field("textContainers", &RedAlertEffectUI::textContainers)
        .field("alertSounds", &RedAlertEffectUI::alertSounds)
        .field("bossImage", &RedAlertEffectUI::bossImage)
        .operation("hideStripes", &RedAlertEffectUI::hideStripes)
        .operation("showBossImage", &RedAlertEffectUI::showBossImage);
}

void RedAlertEffectUI::awake() {
    // The fade is left to start(), which first settles the texts.
    awakeWithoutFadeIn();
}

void RedAlertEffectUI::start() {
    if (pulsateGlow) {
        // The tween calls back through a handle, so a step that comes after the overlay is
        // destroyed does nothing.
        const engine::Handle<RedAlertEffectUI> self(this);
        auto drive = [self](float v) {
            if (RedAlertEffectUI* alert = self.get()) alert->setPulsationValue(v);
        };
        // Going 0 to 1 and back to 0 lets each loop begin at the value where the last one ended,
        // without a jump.
        pulse_ = engine::Tweens::sequence();
        pulse_.setTarget(this)
            .append(engine::Tweens::toValue(0, 1, kPulseSeconds, drive))
            .append(engine::Tweens::toValue(1, 0, kPulseSeconds, drive))
            .setLoops(-1);
    }
    // A set message goes into each label found below this object; with an empty one the text
    // containers are hidden instead.
    if (!message.empty()) {
        std::vector<engine::RichText*> labels;
        TransformUtils::findAll(&transform(), labels, 10, false);
        for (engine::RichText* label : labels)
            label->setText(message);
    } else {
        for (const auto& container : textContainers)
            if (engine::GameObject* object = container.get()) object->setActive(false);
    }
    fadeInAllImages(kFadeInSeconds);
    fadeIn = true;
}

void RedAlertEffectUI::onDisable() {
    // The pulse loops forever, so it has to be killed here; it would not end by itself.
    pulse_.kill();
    UIManager::onDisable();
}

void RedAlertEffectUI::setColor(engine::Color color) {
    if (engine::Image* image = glow.get()) image->setColor(color);
}

void RedAlertEffectUI::hideStripes() {
    for (const auto& stripe : stripes)
        if (engine::GameObject* object = stripe.get()) object->setActive(false);
}

void RedAlertEffectUI::setPulsationValue(float value) {
    // A value of 0.5 gives 1.75. An overlay without a glow skips the step.
    if (engine::Image* image = glow.get()) image->pixelsPerUnitMultiplier = 1.5f + 0.5f * value;
}

void RedAlertEffectUI::hideAndDestroy() {
    fadeIn = true;
    // The qualified call picks the base class's overload that takes a duration; the override
    // itself has no parameter.
    UIManager::hideAndDestroy(kDefaultHideDuration);
}

void RedAlertEffectUI::showBossImage() {
    startTask(doShowBossImage());
}

engine::Task RedAlertEffectUI::doShowBossImage() {
    co_await engine::nextFrame();
    engine::GameObject* boss = bossImage.get();
    if (!boss) co_return;
    boss->setActive(true);
    engine::RectTransform* rect = &engine::RectTransform::of(*boss);
    // The resting height must be read before the next line overwrites it, as each leg is built on
    // it: at 100 the picture goes from -1200 to 100, up to 150, then down to -650.
    const float laidOut = rect->anchoredPosition().y;
    rect->setAnchoredPosition({rect->anchoredPosition().x, kBossStartY});
    engine::Tweens::sequence()
        .setTarget(rect)
        .append(engine::tween::anchorPosY(rect, laidOut, kBossInSeconds))
        .append(engine::tween::anchorPosY(rect, laidOut + kBossRise, kBossRiseSeconds))
        .append(engine::tween::anchorPosY(rect, laidOut + kBossRise - kBossDrop, kBossDropSeconds));
    co_await engine::waitSeconds(kBossFadeAfterSeconds);
    // The picture may be destroyed during a wait, so the handle is tested again after each one.
    if (!bossImage) co_return;
    fadeAllImages(&bossImage->transform(), 0, kBossFadeSeconds);
    co_await engine::waitSeconds(kBossHideAfterFadeSeconds);
    if (engine::GameObject* object = bossImage.get()) object->setActive(false);
}

PP_TYPE_IMPL(RedAlertEffectUI)
