/*
 * Plays an item's unlock progress: its picture fills by one step and, once complete, pops and is
 * revealed. doShowRollup takes a sprite from the caller or captures one, shows the container, and
 * runs the percent label and the fill together. showConfetti reads the toPercent left by that
 * roll-up, so it belongs after it; below 1 it plays its sound and stops. At 1 it pops the images,
 * and reveal then swaps in the live render or enlarges the still picture.
 */
#include "game/ui/rewards/UnlockableItemPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/services/AudioManager.h"
#include "game/services/PlaySound.h"
#include "game/services/VibrationManager.h"
#include "game/ui/LevelCompleteUI.h"

namespace {

constexpr float kRollUpDelay = 0.75f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kCountSeconds = 2;
constexpr float kFillSeconds = 1;
// Has to outlast the 2 s count and the 1 s fill, both started just before this wait, so that a
// caller awaiting the roll-up resumes after they are over.
constexpr float kHoldSeconds = 2.5f;
constexpr float kPopSeconds = 0.25f;
constexpr float kRevealSeconds = 1.5f;

void setShown(engine::Image* image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

}  // namespace

void UnlockableItemPanel::describe(engine::TypeBuilder<UnlockableItemPanel>& t) {
    t.field("unlockable", &UnlockableItemPanel::unlockable)
        .field("progressionPanel", &UnlockableItemPanel::progressionPanel)
        .field("container", &UnlockableItemPanel::container)
        .field("render", &UnlockableItemPanel::render)
        .field("fgImage", &UnlockableItemPanel::fgImage)
        .field("bgImage", &UnlockableItemPanel::bgImage)
        .field("renderImage", &UnlockableItemPanel::renderImage)
        .field("percentage", &UnlockableItemPanel::percentage)
        .field("unlockedText", &UnlockableItemPanel::unlockedText)
        .field("confetti", &UnlockableItemPanel::confetti)
        .field("didShowConfetti", &UnlockableItemPanel::didShowConfetti)
        .field("fromPercent", &UnlockableItemPanel::fromPercent)
        .field("toPercent", &UnlockableItemPanel::toPercent);
}

// Waits, then calls doShowRollup, whose name differs just in the case of one letter and which
// takes a step in place of level indices. Level 7 with the first circle at level 5 gives step 2.
engine::Task UnlockableItemPanel::doShowRollUp(int levelIndex, int levelIndexForFirstCircle,
                                               std::shared_ptr<engine::Sprite> cachedSprite,
                                               bool /*unlocked*/) {
    co_await engine::waitSeconds(kRollUpDelay);
    co_await doShowRollup(levelIndex - levelIndexForFirstCircle, std::move(cachedSprite));
}

engine::Task UnlockableItemPanel::doShowRollup(int stepIndex, std::shared_ptr<engine::Sprite> cachedSprite) {
    UnlockableItemModel* item = unlockable.get();
    std::shared_ptr<engine::Sprite> picture = std::move(cachedSprite);
    if (!picture) {
        if (ProgressionRender* r = render.get()) {
            co_await r->doGenerateTexture();
            // The render may be destroyed during the capture, so its handle is tested again before
            // the sprite is read. The sprite is then cached under the item's id, for a caller to
            // pass in next time.
            if (render) {
                picture = render->sprite;
                if (item && picture) ProgressionRender::addCachedSprite(item->itemId, picture);
            }
            co_await engine::nextFrame();
        } else if (!reportedNoPicture_) {
            // Logged once per panel; the roll-up goes on with the images as they are.
            reportedNoPicture_ = true;
            engine::Log::error("UnlockableItemPanel: item \"" + (item ? item->itemId : std::string()) +
                                   "\" has neither a cached sprite nor a render; its picture is left out",
                               this);
        }
    }

    if (engine::GameObject* box = container.get()) {
        box->setActive(true);
        if (LevelCompleteUI* screen = gameObject().getComponentInParent<LevelCompleteUI>())
            screen->fadeAllImages(&box->transform(), -1, kFadeInSeconds);
    }

    gameObject().addComponent<PlayPopsSound>()->delay = 0.5f;
    if (picture) {
        // The images get a raw pointer, so this member shares ownership and keeps the sprite alive
        // while they show it.
        shownSprite_ = picture;
        if (engine::Image* fg = fgImage.get()) fg->sprite = picture.get();
        if (engine::Image* bg = bgImage.get()) bg->sprite = picture.get();
    }
    gameObject().addComponent<PlayPopsSound>();

    const int steps = item ? item->stepsToUnlock() : 1;
    // Keeps the step within the item's range. With 4 steps, step 2 runs from 0.5 to 0.75, while
    // step 9 is treated as 3 and runs from 0.75 to 1.
    const int step = std::clamp(stepIndex, 0, steps - 1);
    fromPercent = float(step) / float(steps);
    toPercent = float(step + 1) / float(steps);
    // Rounding up shows a third as 34%. The label's value is capped at this target, so it can't
    // pass the end value.
    const int target = int(std::ceil(toPercent * 100));
    const engine::Handle<UnlockableItemPanel> self = this;
    engine::Tweens::toValue(fromPercent, toPercent, kCountSeconds,
                            [self, target](float value) {
                                if (self)
                                    self->updateUnlockedText(std::min(int(std::ceil(value * 100)), target));
                            })
        .setEase(engine::Ease::Linear)
        .setTarget(this);
    if (engine::Image* fg = fgImage.get()) {
        // The fill is put at the old share first, then grows to the new one in half the time the
        // label takes to count.
        fg->setFillAmount(fromPercent);
        engine::tween::fillAmount(fg, toPercent, kFillSeconds);
    }
    co_await engine::waitSeconds(kHoldSeconds);
}

engine::Task UnlockableItemPanel::showConfetti(float delay) {
    co_await engine::waitSeconds(delay);
    // Tested after the wait and set at once, so of two overlapping calls just one plays.
    if (didShowConfetti) co_return;
    didShowConfetti = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->play("ChestUnlock", 0);
    // The last step divides the step count by itself, which is exactly 1, so the comparison needs
    // no tolerance.
    if (toPercent < 1) co_return;

    engine::Image* fg = fgImage.get();
    engine::Image* bg = bgImage.get();
    const engine::Handle<UnlockableItemPanel> self = this;
    engine::SequenceHandle pop = engine::Tweens::sequence();
    pop.setTarget(this);
    if (fg) pop.join(engine::tween::scale(&fg->transform(), 1.2f, kPopSeconds));
    if (bg) pop.join(engine::tween::scale(&bg->transform(), 1.2f, kPopSeconds));
    if (fg) pop.join(engine::tween::fade(fg, 0, kPopSeconds));
    // With a foreground image, this append opens a second beat after the first 0.25 s, and the
    // joins below run alongside it. The reveal follows at 0.5 s.
    if (fg) pop.append(engine::tween::scale(&fg->transform(), 1.f, kPopSeconds));
    if (bg) pop.join(engine::tween::scale(&bg->transform(), 1.f, kPopSeconds));
    if (fg) pop.join(engine::tween::fade(fg, 1, kPopSeconds));
    pop.appendCallback([self] {
        if (self) self->reveal();
    });
}

void UnlockableItemPanel::reveal() {
    VibrationManager::vibrateSuccess();
    // The item is looked up afresh, as time has passed since the roll-up. Without one, the title
    // stays as it is and the still picture is used.
    UnlockableItemModel* item = unlockable.get();
    if (ProgressionPanel* panel = progressionPanel.get(); panel && item)
        panel->setTitle(item->localizedDisplayName, item->ItemDisplayName() + "!");

    const engine::GameObject* renderTemplate = item ? item->progressionRender.get() : nullptr;
    if (renderTemplate) {
        // A render that already exists is reused. A roll-up given a cached sprite skips the
        // capture and may have had none, so one is made here.
        if (!render) {
            engine::GameObject* made = engine::instantiate(*renderTemplate, &transform());
            render = made->getComponent<ProgressionRender>();
        }
        setShown(fgImage.get(), false);
        setShown(bgImage.get(), false);
        setShown(renderImage.get(), true);
        if (ProgressionRender* r = render.get()) r->play();
        if (engine::Image* image = renderImage.get())
            engine::tween::scale(&image->transform(), 1.25f, kRevealSeconds)
                .setEase(engine::Ease::OutElastic);
    } else {
        // With no render template the still images stay visible and grow to 400 by 400.
        for (engine::Image* image : {fgImage.get(), bgImage.get()})
            if (image)
                engine::tween::sizeDelta(&engine::RectTransform::of(image->gameObject()), {400, 400},
                                         kRevealSeconds)
                    .setEase(engine::Ease::OutElastic);
    }

    if (engine::Image* burst = confetti.get()) {
        burst->gameObject().setActive(true);
        engine::Transform* t = &burst->transform();
        // Read before the scale is zeroed, or the first tween would have zero as its goal. The
        // burst grows back to this scale in 1 s, then eases to 1.5 over 10 s.
        const engine::Vector3 scale = t->localScale();
        t->setLocalScale({0, 0, 0});
        engine::Tweens::sequence()
            .append(engine::tween::scale(t, scale, 1).setEase(engine::Ease::OutSine))
            .append(engine::tween::scale(t, 1.5f, 10).setEase(engine::Ease::OutExpo))
            .setTarget(&burst->gameObject());
    }
}

void UnlockableItemPanel::updateUnlockedText(int value) {
    percentage = value;
    if (engine::Text* label = unlockedText.get()) label->setText(std::to_string(value) + "%");
}

// The clone becomes a child of the panel, which keeps no reference of its own to it.
engine::GameObject* UnlockableItemPanel::createRewardScene(const engine::GameObject& sceneTemplate) {
    return engine::instantiate(sceneTemplate, {0, 0, 0}, engine::Quaternion::identity(), &transform());
}

PP_TYPE_IMPL(UnlockableItemPanel)
