/*
 * Feeds two debug screens by polling. The ad overlay resizes its bar every frame from the ad
 * manager's timers, while a repeating task rebuilds the text and decides whether the bar is
 * visible. The haptic panel works in two directions: load() copies the static HapticsConstants
 * into the sliders, and update() copies the sliders back into the constants every frame. Whatever
 * changes the constants must therefore be followed by load() before the next update(), or the old
 * slider positions overwrite the change. HapticStorage owns the selected index, and currentIndex
 * is the panel's copy, used to notice a change made elsewhere.
 */
#include "game/ui/DeveloperScreens.h"

#include <algorithm>
#include <cstdio>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/services/AdManager.h"
#include "game/services/HapticStorage.h"
#include "game/services/HapticsConstants.h"
#include "game/services/KestraneApiWrapper.h"
#include "game/services/KestraneManagedAds.h"

namespace {

const char* yesNo(bool value) {
    return value ? "Yes" : "No";
}

}  // namespace

// The bar stays hidden until the first status decides otherwise. Its width is measured only here,
// so a later layout change does not alter the scale update() works with.
void AdManagerDebugUI::start() {
    if (fg) fg->gameObject().setActive(false);
    startTask(doUpdateStatus());
    if (fg) barWidth = fg->width();
    UIManager::start();
}

void AdManagerDebugUI::update() {
    if (!fg) return;
    AdManager* ads = AdManager::Instance();
    const float cooldown = ads ? ads->getInterstitialCooldown() : 0;
    const float elapsed = ads ? ads->getInterstitialElapsed() : 0;
    // An elapsed time of 15 in a cool-down of 60 gives 0.25. Without a manager or with a cool-down
    // of 0 the ratio is 1, which also avoids dividing by zero.
    const float ratio = std::clamp(cooldown > 0 ? elapsed / cooldown : 1.f, 0.f, 1.f);
    const engine::Vector2 offsetMax = fg->offsetMax();
    // Moves only the right edge: with a barWidth of 400, ratio 0.25 sets the x offset to -100 and
    // ratio 1 to -400, so the bar shrinks as the cool-down runs out.
    fg->setOffsetMax({-ratio * barWidth, offsetMax.y});
}

engine::Task AdManagerDebugUI::doUpdateStatus() {
    for (;;) {
        // Waiting comes first, so the text keeps its template content for the first second.
        co_await engine::waitSeconds(kStatusSeconds);
        refreshStatus();
    }
}

void AdManagerDebugUI::refreshStatus() {
    AdLock* newest = nullptr;
    // Keeps the lock with the largest startTimestamp; on a tie the one found first stays. With no
    // lock at all adLock is cleared.
    for (AdLock* lock : engine::findObjectsOfType<AdLock>())
        if (!newest || lock->startTimestamp > newest->startTimestamp) newest = lock;
    adLock = newest;
    AdManager* ads = AdManager::Instance();
    // Hiding the bar does not stop update() from sizing it, so it already has the right width when
    // it appears.
    if (fg) fg->gameObject().setActive(newest || (ads && ads->isGameJustStarted()));
    if (text) text->setText(statusLine());
}

// Builds the whole line without needing any service: with no ad manager the numbers read 0 and the
// ad flags read No.
std::string AdManagerDebugUI::statusLine() {
    AdManager* ads = AdManager::Instance();
    GameManager* game = GameManager::Instance();
    Level* level = game ? game->getLoadedLevel() : nullptr;
    // Having no loaded level counts as finished, so the line then says Yes.
    const bool levelFinished = !level || level->isFinished();
    const bool pending = ads && ads->managedAds && ads->managedAds->isRewardAdCurrentlyPending();
    auto number = [](float v) { return engine::invariant(v); };
    std::string line;
    line += "Cooldown: " + number(ads ? ads->getInterstitialCooldown() : 0);
    line += " Elapsed: " + number(ads ? ads->getInterstitialElapsed() : 0);
    line += " Start Level: " + std::to_string(ads ? ads->getInterstitialStartLevel() : 0);
    line += std::string(" RV Rdy: ") + yesNo(ads && ads->isAdReady(AdType::Rv));
    line += std::string(" Pending: ") + yesNo(pending);
    line += std::string(" Intr Rdy: ") + yesNo(ads && ads->isAdReady(AdType::Interstitial));
    line += std::string(" Intr Required: ") + yesNo(ads && ads->requireAdWhenNavigatingToNextLevel);
    line += std::string(" Lvl Finished: ") + yesNo(levelFinished);
    line += std::string(" Ad before win: ") + yesNo(KestraneApiWrapper::isAdBeforeWin());
    line += " No Touch Ad: " + number(ads ? ads->getNoTouchCooldown() : 0);
    line += " Elapsed:" + number(ads ? ads->getNoTouchElapsed() : 0);
    line += " Is Playtime: " + engine::invariant(ads && ads->isPlaytime());
    return line;
}

// These names tie template content to the members, so a renamed string loses its binding.
// currentIndex is left out because start() takes it from HapticStorage.
void HapticSensitivityDebugUI::describe(engine::TypeBuilder<HapticSensitivityDebugUI>& t) {
    using H = HapticSensitivityDebugUI;
    t.field("intensitySlider", &H::intensitySlider)
        .field("sharpnessSlider", &H::sharpnessSlider)
        .field("intensityRangeSlider", &H::intensityRangeSlider)
        .field("sharpnessRangeSlider", &H::sharpnessRangeSlider)
        .field("progressChangeDeltaSlider", &H::progressChangeDeltaSlider)
        .field("maxProgressBacklogSlider", &H::maxProgressBacklogSlider)
        .field("intensityText", &H::intensityText)
        .field("sharpnessText", &H::sharpnessText)
        .field("intensityRangeText", &H::intensityRangeText)
        .field("sharpnessRangeText", &H::sharpnessRangeText)
        .field("progressChangeDeltaText", &H::progressChangeDeltaText)
        .field("maxProgressBacklogText", &H::maxProgressBacklogText)
        .field("registrationIndexText", &H::registrationIndexText)
        .operation("handleSaveClick", &H::handleSaveClick)
        .operation("handleNextClick", &H::handleNextClick)
        .operation("handlePrevClick", &H::handlePrevClick);
}

namespace {

// Sets the position without raising the slider's change event, so loading a preset is not mistaken
// for a drag by the user. A missing slider is skipped.
void setSlider(const engine::Handle<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.get()) s->setValueWithoutNotify(value);
}

// The slider's value; `fallback` without a slider.
float sliderValue(const engine::Handle<engine::Slider>& slider, float fallback) {
    engine::Slider* s = slider.get();
    return s ? s->value() : fallback;
}

// Rounds to three decimals, so 0.0504 is shown as 0.050. snprintf cuts a number too long for the
// buffer instead of writing past it.
void setLine(const engine::Handle<engine::TextGraphic>& text, const char* label, float value) {
    if (engine::TextGraphic* t = text.get()) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.3f", double(value));
        t->setText(std::string(label) + digits);
    }
}

}  // namespace

void HapticSensitivityDebugUI::start() {
    HapticStorage& storage = HapticStorage::Instance();
    currentIndex = storage.getIndex();
    // A negative stored index is replaced by 0 and written back, so that storage and panel start
    // from the same preset.
    if (currentIndex < 0) {
        currentIndex = 0;
        storage.setIndex(0);
    }
    // Has to happen before the first update(), which would otherwise write the template's slider
    // positions into the live constants.
    load();
    UIManager::start();
}

void HapticSensitivityDebugUI::update() {
    HapticStorage& storage = HapticStorage::Instance();
    // Catches an index changed outside this panel. The sliders are reloaded before they are read
    // below, since their old positions would otherwise go into the constants.
    if (storage.getIndex() != currentIndex) {
        currentIndex = storage.getIndex();
        storage.setIndex(currentIndex);
        load();
    }
    using C = HapticsConstants;
    // Each constant is its own fallback, so a panel lacking a slider leaves that value alone.
    C::hapticIntensityScale = sliderValue(intensitySlider, C::hapticIntensityScale);
    C::hapticSharpnessScale = sliderValue(sharpnessSlider, C::hapticSharpnessScale);
    C::hapticIntensityRangeScale = sliderValue(intensityRangeSlider, C::hapticIntensityRangeScale);
    C::hapticSharpnessRangeScale = sliderValue(sharpnessRangeSlider, C::hapticSharpnessRangeScale);
    // The slider works in scaled units: position 0.5 stores a delta of 0.05. The fallback is
    // scaled up first so that the division brings it back to the current delta when there is no
    // slider.
    C::hapticProgressChangeDelta =
        sliderValue(progressChangeDeltaSlider, C::hapticProgressChangeDelta * kProgressDeltaScale) /
        kProgressDeltaScale;
    C::hapticMaxProgressBacklog = sliderValue(maxProgressBacklogSlider, C::hapticMaxProgressBacklog);
    updateText();
}

void HapticSensitivityDebugUI::load() {
    using C = HapticsConstants;
    setSlider(intensitySlider, C::hapticIntensityScale);
    setSlider(sharpnessSlider, C::hapticSharpnessScale);
    setSlider(intensityRangeSlider, C::hapticIntensityRangeScale);
    setSlider(sharpnessRangeSlider, C::hapticSharpnessRangeScale);
    // Must mirror the division in update(): a delta of 0.05 puts the slider at 0.5. Changing one
    // side alone would make the value drift every frame.
    setSlider(progressChangeDeltaSlider, C::hapticProgressChangeDelta * kProgressDeltaScale);
    setSlider(maxProgressBacklogSlider, C::hapticMaxProgressBacklog);
    updateText();
}

void HapticSensitivityDebugUI::updateText() {
    using C = HapticsConstants;
    setLine(intensityText, "Intensity: ", C::hapticIntensityScale);
    setLine(sharpnessText, "Sharpness: ", C::hapticSharpnessScale);
    setLine(intensityRangeText, "Intensity Range: ", C::hapticIntensityRangeScale);
    setLine(sharpnessRangeText, "Sharpness Range: ", C::hapticSharpnessRangeScale);
    // Shows the real delta, not the slider position, so a slider at 0.5 reads 0.050.
    setLine(progressChangeDeltaText, "Progress delta: ", C::hapticProgressChangeDelta);
    setLine(maxProgressBacklogText, "Progress backlog: ", C::hapticMaxProgressBacklog);
    if (engine::TextGraphic* t = registrationIndexText.get())
        t->setText("Registration Index: " + std::to_string(HapticStorage::Instance().getIndex()));
}

// The sliders are not read here; their positions reached HapticsConstants in the last update().
void HapticSensitivityDebugUI::handleSaveClick() {
    HapticStorage::Instance().saveHapticValues();
}

void HapticSensitivityDebugUI::handleNextClick() {
    HapticStorage& storage = HapticStorage::Instance();
    storage.setIndex(storage.getIndex() + 1);
    // Reads the index back instead of assuming the step succeeded. Keeping currentIndex equal to
    // the stored index also spares update() a second load.
    currentIndex = storage.getIndex();
    load();
}

// The same order as handleNextClick(): step, read back, then load, because load() looks at
// HapticsConstants and not at the storage.
void HapticSensitivityDebugUI::handlePrevClick() {
    HapticStorage& storage = HapticStorage::Instance();
    storage.setIndex(storage.getIndex() - 1);
    currentIndex = storage.getIndex();
    load();
}

PP_TYPE_IMPL(AdManagerDebugUI)
PP_TYPE_IMPL(HapticSensitivityDebugUI)
