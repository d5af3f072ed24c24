// One star mark of a ragdoll progress bar: gold while the bar's value is strictly above its threshold,
// gray otherwise. Turning gold it pops, plays its haptic preset and sound, and takes a hold on the bar's
// continue-button flag; turning gray gives the hold back. When it starts it finds its bar above it and
// moves along the bar to where the fill reaches its threshold.
#pragma once

#include <memory>

#include "engine/content/asset_ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}
class RagdollProgressBar;
class ReleaseFlag;
class SoundModel;

class RagdollProgressBarStar : public engine::Behaviour {
    PP_TYPE(RagdollProgressBarStar, engine::Behaviour)
  public:
    // The haptic preset played by default: a light impact.
    static constexpr int kLightImpact = 4;
    static constexpr float kPopScale = 1.25f;
    static constexpr float kPopSeconds = 0.5f;

    // The mark's line on the bar (not touched by code) and the star icon.
    engine::Handle<engine::Image> line;
    engine::Handle<engine::Image> star;
    std::shared_ptr<engine::Sprite> grayStarSprite;
    std::shared_ptr<engine::Sprite> goldStarSprite;
    // The threshold on the bar, 0..1.
    float requiredProgress = 0;
    // Not read: every gold star holds the continue-button flag.
    bool showTapToContinueButton = false;
    engine::AssetRef<SoundModel> sound;
    int vibration = kLightImpact;

    static void describe(engine::TypeBuilder<RagdollProgressBarStar>& t);

    void setProgress(float progress) { setAchieved(requiredProgress < progress); }
    void setAchieved(bool b);
    bool isAchieved() const { return achieved_; }
    RagdollProgressBar* bar() const { return bar_.get(); }

  protected:
    void start() override;

  private:
    bool achieved_ = false;
    engine::Handle<RagdollProgressBar> bar_;
    std::shared_ptr<ReleaseFlag> continueButtonReleaseFlag_;
    engine::TweenHandle popTween_;
};
