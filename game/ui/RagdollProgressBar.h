// A HUD bar that fills with a progress provider's value (drawn as it is: a higher value is a fuller bar)
// and carries star marks along its length. While any star is gold the bar wants its continue button:
// once the button flag has been held for continueButtonShowDelay seconds of unscaled time (while
// canShowButton is set) the loading animation hides and the button shows. Pressing the button grants the
// gold stars to the star panel with a coin burst and closes the bar. Without a provider the bar
// deactivates itself in its next frame.
//
// The show delay given by setContinueButtonShowDelay starts to shrink 25 s later, by 0.04 s a second
// down to 1 s.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/util/CountedFlag.h"

namespace engine {
class Button;
class Image;
class Text;
class UIParticleImage;
}  // namespace engine
class LoadingAnimation;
class ProgressProvider;
class RagdollProgressBarStar;
class ReleaseFlag;
class StarPanel;

class RagdollProgressBar : public engine::Behaviour {
    PP_TYPE(RagdollProgressBar, engine::Behaviour)
  public:
    static constexpr float kDelayReductionWait = 25.0f;
    static constexpr float kDelayReductionPerSecond = 0.04f;
    static constexpr float kReducedDelay = 1.0f;
    static constexpr int kCoinsPerStar = 3;
    // How far below the last star mark the coin burst starts, in canvas units.
    static constexpr float kBurstDrop = 50.0f;
    static constexpr float kMinStarDelay = 0.5f;
    static constexpr float kMaxStarDelay = 0.75f;

    engine::Handle<engine::Image> progressSlider;
    std::vector<engine::Handle<RagdollProgressBarStar>> lines;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Button> continueButton;
    engine::Handle<ProgressProvider> progressProvider;
    engine::Handle<StarPanel> starPanel;
    engine::Handle<engine::UIParticleImage> particleImage;
    float continueButtonShowDelay = 0;
    engine::Handle<LoadingAnimation> loadingAnimation;
    bool canShowButton = true;

    static void describe(engine::TypeBuilder<RagdollProgressBar>& t);

    // Held while the continue button should be visible: one hold per gold star and per showContinueButton.
    CountedFlag& continueButtonCountedFlag() { return continueButtonCountedFlag_; }

    // With `mergeWithExisting` and a provider already drawn, the bar draws the mean of both (through one
    // "AndProgressProvider" object under the first provider's object); otherwise it draws `provider`. The
    // bar shows exactly when `provider` is set; none also empties the bar.
    void setProgressProvider(ProgressProvider* provider, bool mergeWithExisting);
    void handleContinueButtonClicked();
    void grantStars();
    int getAchievedStarCount() const;
    bool canComplete() const;
    bool canCompleteWithFullStars() const { return getAchievedStarCount() == 3; }
    std::shared_ptr<ReleaseFlag> showContinueButton() { return continueButtonCountedFlag_.enable(); }
    void setContinueButtonShowDelay(float delay);
    void spawnStars() {}
    void setProgress(float progress);
    // The value drawn: the provider's, or 0 without one.
    float drawnProgress() const { return drawn_; }

  protected:
    void start() override;
    void onEnable() override;
    void update() override;

  private:
    void tick();
    void handleContinueButtonToggled(bool visible);
    void startDelayReduction();
    engine::Task showOrHideButton(bool visible);
    engine::Task reduceDelay();

    CountedFlag continueButtonCountedFlag_;
    engine::ScopedConnection toggleConnection_;
    engine::TaskHandle coroutine_;
    engine::TaskHandle setContinueButtonShowDelayCoroutine_;
    float drawn_ = 0;
};
