/*
 * Runs the announcement as separate timelines that start() sets off together: title movement,
 * title blinking, cover sweep, image fade-in and the delayed end of the screen. Nothing links them
 * except that common start, so a changed duration has to be compared with the others and with
 * kScreenSeconds. The world effect is let go through hideWorldEffect(), called by the delayed task
 * or by onDisable(), whichever comes first.
 */
#include "game/ui/BonusLevelIntroUI.h"

#include <vector>

#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/WorldTransitionEffect.h"
#include "game/util/TransformUtils.h"

PP_TYPE_IMPL(BonusLevelIntroUI)

namespace {
constexpr int kTitleBlinks = 10;
constexpr float kTitleBlinkHalf = 0.025f;
constexpr int kSlowBlinks = 8;
constexpr float kSlowBlinkHalf = 0.05f;
constexpr float kTitleFadeSeconds = 0.75f;
constexpr int kTitleGraphicsDepth = 5;
constexpr float kFadeInSeconds = 0.4f;

// Runs from delayed callbacks, so the block is taken as a handle and checked each time: it may be
// gone by then.
void setScale(const engine::Handle<engine::RectTransform>& block, float scale) {
    if (block) block->transform().setLocalScale({scale, scale, scale});
}
// Each blink hides the block for `half` seconds and shows it for as long, so a run takes count * 2
// * half: 10 quick blinks last 0.5 s, 8 slow ones 0.8 s. A run ends with the block at scale 1.
void appendBlinks(const engine::SequenceHandle& sequence, const engine::Handle<engine::RectTransform>& block,
                  int count, float half) {
    for (int i = 0; i < count; ++i) {
        sequence.appendCallback([block] { setScale(block, 0); })
            .appendInterval(half)
            .appendCallback([block] { setScale(block, 1); })
            .appendInterval(half);
    }
}
}  // namespace

void BonusLevelIntroUI::describe(engine::TypeBuilder<BonusLevelIntroUI>& t) {
    t.field("textContainer", &BonusLevelIntroUI::textContainer)
        .field("worldEffectPrefab", &BonusLevelIntroUI::worldEffectPrefab)
        .field("coverImage", &BonusLevelIntroUI::coverImage);
}

void BonusLevelIntroUI::awake() {
    // The screen fades itself in when it starts.
    awakeWithoutFadeIn();
}

void BonusLevelIntroUI::start() {
    // The effect is optional: without a prefab the handle stays empty and hiding it later does
    // nothing.
    if (engine::GameObject* effect = worldEffectPrefab.get())
        worldEffectInstance = WorldTransitionEffect::createEffectInstance(*effect);
    playTitle();
    playCover();
    fadeInAllImages(kFadeInSeconds);
    hideAndDestroyAfterDelay(kScreenSeconds, 0);
}

void BonusLevelIntroUI::playTitle() {
    engine::RectTransform* block = textContainer.get();
    if (!block) return;
    // The y set in the layout is where the title lands, so it has to be read before the block is
    // moved up to 200.
    const float restingY = block->anchoredPosition().y;
    block->setAnchoredPosition({block->anchoredPosition().x, 200});
    titleMove_ = engine::Tweens::sequence()
                     .append(engine::tween::anchorPosY(block, restingY, 0.75f).setEase(engine::Ease::OutSine))
                     .append(engine::tween::anchorPosY(block, -50, 1.25f).setEase(engine::Ease::InOutSine))
                     .append(engine::tween::anchorPosY(block, -400, 0.75f).setEase(engine::Ease::InBack))
                     .setTarget(this);

    engine::Handle<engine::RectTransform> blockHandle = block;
    titleBlink_ = engine::Tweens::sequence().setTarget(this);
    appendBlinks(titleBlink_, blockHandle, kTitleBlinks, kTitleBlinkHalf);
    // After the quick blinks the title stands still from 0.5 s to 1.5 s. The fades are started
    // from a callback, not appended, so the sequence does not wait for them: the slow blinks run
    // from 1.5 s to 2.3 s while the graphics fade until 2.25 s.
    titleBlink_.appendInterval(1).appendCallback([blockHandle] {
        if (!blockHandle) return;
        std::vector<engine::Graphic*> graphics;
        TransformUtils::findAll<engine::Graphic>(&blockHandle->transform(), graphics, kTitleGraphicsDepth);
        for (engine::Graphic* graphic : graphics)
            engine::tween::fade(graphic, 0, kTitleFadeSeconds).setTarget(graphic);
    });
    appendBlinks(titleBlink_, blockHandle, kSlowBlinks, kSlowBlinkHalf);
}

void BonusLevelIntroUI::playCover() {
    engine::Image* image = coverImage.get();
    auto* cover = image ? image->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (!cover) return;
    engine::Transform* t = &cover->transform();
    using engine::Ease;
    namespace tw = engine::tween;
    // Each append opens a leg and the joins run beside it, giving legs of 0.35, 1 and 0.75 s, 2.1
    // s in all. In the last leg the rotation ends 0.25 s before the movement does.
    cover_ = engine::Tweens::sequence()
                 .append(tw::anchorPos(cover, {-200, -200}, 0.35f).setEase(Ease::OutSine))
                 .join(tw::localRotate(t, {0, 0, 22}, 0.35f).setEase(Ease::OutSine))
                 .join(tw::scaleX(t, 0.7f, 0.35f).setEase(Ease::OutSine))
                 .append(tw::anchorPos(cover, {50, 50}, 1).setEase(Ease::Linear))
                 .join(tw::localRotate(t, {0, 0, 17}, 1).setEase(Ease::Linear))
                 .join(tw::scaleX(t, 1, 1).setEase(Ease::Linear))
                 .append(tw::anchorPos(cover, {1500, 100}, 0.75f).setEase(Ease::InSine))
                 .join(tw::localRotate(t, {0, 0, 0}, 0.5f).setEase(Ease::InSine))
                 .join(tw::scaleX(t, 0.5f, 0.75f).setEase(Ease::InSine))
                 .setTarget(this);
}

// As an override this also catches calls made for the screen's end elsewhere, so the effect's end
// follows whatever delay is given: 2.5 from start() hides it at 1.5 s.
void BonusLevelIntroUI::hideAndDestroyAfterDelay(float delay, float duration) {
    UIManager::hideAndDestroyAfterDelay(delay, duration);
    startTask(doHideWorldEffectAfter(delay - kEffectLeadSeconds));
}

engine::Task BonusLevelIntroUI::doHideWorldEffectAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    hideWorldEffect();
}

void BonusLevelIntroUI::hideWorldEffect() {
    if (WorldTransitionEffect* effect = worldEffectInstance.get()) effect->hide();
    // Emptying the handle makes a second call harmless, whether from the task or from onDisable().
    worldEffectInstance = nullptr;
}

void BonusLevelIntroUI::onDisable() {
    UIManager::onDisable();
    // Needed when the screen is disabled before the delayed task has run; afterwards the handle is
    // already empty.
    if (!wasHidden && worldEffectInstance) hideWorldEffect();
}
