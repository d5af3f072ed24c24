/*
 * Draws progress as a fill with star marks and controls when the continue button appears. A tick
 * polls the provider and passes its value to the fill and the marks. The button follows the
 * counted flag: a toggle restarts showOrHideButton, which holds the button back until
 * canShowButton is set and the delay has passed, while reduceDelay shortens that delay. A click
 * grants the stars, then clears the provider and hides the bar.
 */
#include "game/ui/RagdollProgressBar.h"

#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_image.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/ProgressProvider.h"
#include "game/core/StarPanel.h"
#include "game/guidepoints/AndProgressProvider.h"
#include "game/ui/LoadingAnimation.h"
#include "game/ui/RagdollProgressBarStar.h"
#include "game/util/RandomUtils.h"
#include "game/util/ReleaseFlag.h"

void RagdollProgressBar::describe(engine::TypeBuilder<RagdollProgressBar>& t) {
    t.field("progressSlider", &RagdollProgressBar::progressSlider)
        .field("lines", &RagdollProgressBar::lines)
        .field("levelText", &RagdollProgressBar::levelText)
        .field("continueButton", &RagdollProgressBar::continueButton)
        .field("progressProvider", &RagdollProgressBar::progressProvider)
        .field("starPanel", &RagdollProgressBar::starPanel)
        .field("particleImage", &RagdollProgressBar::particleImage)
        .field("continueButtonShowDelay", &RagdollProgressBar::continueButtonShowDelay)
        .field("loadingAnimation", &RagdollProgressBar::loadingAnimation)
        .field("canShowButton", &RagdollProgressBar::canShowButton)
        .operation("handleContinueButtonClicked", &RagdollProgressBar::handleContinueButtonClicked);
}

void RagdollProgressBar::start() {
    toggleConnection_ = continueButtonCountedFlag_.toggleListeners().connect(
        [this](bool visible) { handleContinueButtonToggled(visible); }, this);
    if (engine::Text* label = levelText.get()) {
        GameManager* game = GameManager::Instance();
        Level* current = game ? game->level.get() : nullptr;
        label->setText(current ? "LEVEL " + std::to_string(current->getDisplayLevelIndex()) : std::string());
    }
    // Draws the current value now, so the authored fill is not left standing until the first
    // update.
    tick();
}

void RagdollProgressBar::onEnable() {
    // Enabling begins the reduction again from its initial wait, because startDelayReduction stops
    // the task that was running.
    startDelayReduction();
}

void RagdollProgressBar::update() {
    tick();
}

void RagdollProgressBar::tick() {
    // A bar without a provider turns itself off, which also ends its ticking; setProgressProvider
    // turns it on again.
    if (ProgressProvider* provider = progressProvider.get())
        setProgress(provider->getProgress());
    else
        gameObject().setActive(false);
}

void RagdollProgressBar::setProgress(float progress) {
    drawn_ = progress;
    if (engine::Image* fill = progressSlider.get()) fill->setFillAmount(progress);
    for (const engine::Handle<RagdollProgressBarStar>& mark : lines)
        if (RagdollProgressBarStar* star = mark.get()) star->setProgress(progress);
}

// Replaces the provider or merges a new one into it. The first merge of B into A creates an
// AndProgressProvider holding A and B; merging C later finds that one through the cast and adds to
// it, so combined providers do not nest. A null provider clears the bar even when merging is asked
// for.
void RagdollProgressBar::setProgressProvider(ProgressProvider* provider, bool mergeWithExisting) {
    if (!provider || !mergeWithExisting) {
        progressProvider = provider;
        // Reset by hand, since the bar is switched off below and no tick will redraw it.
        if (!provider) setProgress(0);
    } else if (ProgressProvider* existing = progressProvider.get()) {
        auto* combined = dynamic_cast<AndProgressProvider*>(existing);
        if (!combined) {
            engine::GameObject* holder =
                engine::GameObject::create("AndProgressProvider", &existing->transform());
            combined = holder->addComponent<AndProgressProvider>();
            combined->addProvider(existing);
            progressProvider = combined;
        }
        combined->addProvider(provider);
    } else {
        progressProvider = provider;
    }
    gameObject().setActive(provider != nullptr);
}

int RagdollProgressBar::getAchievedStarCount() const {
    int count = 0;
    for (const engine::Handle<RagdollProgressBarStar>& mark : lines)
        if (const RagdollProgressBarStar* star = mark.get(); star && star->isAchieved()) ++count;
    return count;
}

// Reads the button's own active flag, so completion opens when showOrHideButton turns the button
// on, not when the counted flag is raised.
bool RagdollProgressBar::canComplete() const {
    const engine::Button* button = continueButton.get();
    return button && button->gameObject().activeSelf();
}

void RagdollProgressBar::grantStars() {
    engine::UIParticleImage* emitter = particleImage.get();
    if (emitter) {
        // The burst starts below the last star mark, or below the bar itself when it has none.
        engine::Transform* from = &transform();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (RagdollProgressBarStar* star = it->get()) {
                from = &star->transform();
                break;
            }
        emitter->transform().setPosition(from->position());
        engine::RectTransform& rt = engine::RectTransform::of(emitter->gameObject());
        // The drop is applied after the world position is set, because it lowers the anchored
        // position that this move has just produced.
        rt.setAnchoredPosition(rt.anchoredPosition() - engine::Vector2{0, kBurstDrop});
    }
    int gold = 0;
    for (const engine::Handle<RagdollProgressBarStar>& mark : lines) {
        const RagdollProgressBarStar* star = mark.get();
        if (!star || !star->isAchieved()) continue;
        ++gold;
        // The delay is drawn separately for each star, which spreads out their arrival.
        if (StarPanel* panel = starPanel.get())
            panel->addStarAfterDelay(RandomUtils::getRange(kMinStarDelay, kMaxStarDelay));
    }
    if (emitter) {
        // The rate grows with the achieved marks: three give 3 * kCoinsPerStar. With none the
        // emitter is still started, at a rate of 0.
        emitter->setEmissionRate(float(kCoinsPerStar * gold));
        emitter->gameObject().setActive(true);
        emitter->play();
    }
}

void RagdollProgressBar::handleContinueButtonClicked() {
    // Has to come before the reset: it reads isAchieved from the marks, and setProgress(0) passes
    // 0 on to them.
    grantStars();
    progressProvider = nullptr;
    setProgress(0);
    gameObject().setActive(false);
}

void RagdollProgressBar::handleContinueButtonToggled(bool visible) {
    // Stopping the previous task keeps a show that is still waiting from bringing the button back
    // after a hide.
    coroutine_.stop();
    coroutine_ = startTask(showOrHideButton(visible));
}

engine::Task RagdollProgressBar::showOrHideButton(bool visible) {
    LoadingAnimation* loading = loadingAnimation.get();
    engine::Button* button = continueButton.get();
    if (!visible) {
        if (loading) loading->gameObject().setActive(false);
        if (button) button->gameObject().setActive(false);
        co_return;
    }
    if (loading) loading->gameObject().setActive(true);
    // Unscaled time lets the delay run out even while the game's time scale is slowed or zero.
    const float heldSince = engine::Time::unscaledTime();
    // The delay and canShowButton are read again each frame, so reduceDelay can shorten a wait in
    // progress: a hold begun with a delay of 10 that has since dropped to 4 ends once 4 s have
    // passed.
    while (isActiveAndEnabled() &&
           !(canShowButton && engine::Time::unscaledTime() - heldSince >= continueButtonShowDelay))
        co_await engine::nextFrame();
    // Both handles are resolved again because the objects may have been destroyed during the wait.
    if ((loading = loadingAnimation.get())) loading->gameObject().setActive(false);
    if ((button = continueButton.get())) button->gameObject().setActive(true);
}

void RagdollProgressBar::setContinueButtonShowDelay(float delay) {
    continueButtonShowDelay = delay;
    startDelayReduction();
}

void RagdollProgressBar::startDelayReduction() {
    // An inactive bar starts nothing here; onEnable does it once the bar is turned on. A delay of
    // zero or less has nothing to reduce, and writing the test as a negated comparison rejects NaN
    // too.
    if (!gameObject().activeInHierarchy() || !(continueButtonShowDelay > 0) ||
        engine::mathf::approximately(continueButtonShowDelay, 0))
        return;
    // Two reductions running together would both subtract in the same frame and double the rate,
    // so the old one is stopped first.
    setContinueButtonShowDelayCoroutine_.stop();
    setContinueButtonShowDelayCoroutine_ = startTask(reduceDelay());
}

engine::Task RagdollProgressBar::reduceDelay() {
    co_await engine::waitSeconds(kDelayReductionWait);
    // A delay already at or below kReducedDelay is left alone. Scaling by the frame time keeps the
    // rate independent of the frame rate, and the last step may end slightly below the limit, as
    // the result is not clamped.
    while (continueButtonShowDelay > kReducedDelay) {
        continueButtonShowDelay -= kDelayReductionPerSecond * engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    engine::Log::info("Fully reduced continue  button delay", this);
}

PP_TYPE_IMPL(RagdollProgressBar)
