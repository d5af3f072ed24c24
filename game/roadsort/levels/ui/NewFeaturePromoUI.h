// The screen that advertises the next road-sorting feature between levels: a picture that fills one step
// per completed level from the level the feature is first advertised after, and that celebrates (confetti,
// a success vibration, a pop and a continuous shake, the title followed by " Unlocked!") when the level
// about to be played is the first to use it. The feature manager creates it under the level and sets
// `feature` and `continueAction` before it first runs; continue acts once.
#pragma once

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/roadsort/levels/RoadFeature.h"
#include "game/ui/UIManager.h"

namespace RoadSort {

class NewFeaturePromoUI : public UIManager {
    PP_TYPE_NAMED(NewFeaturePromoUI, UIManager, "RoadSort.NewFeaturePromoUI")
  public:
    static constexpr float kFillSeconds = 1;
    static constexpr float kCelebrationDelay = 1;
    static constexpr const char* kUnlockedSuffix = " Unlocked!";

    // Where the picture's fill starts and ends on this visit; `unlocked` when the level about to be played
    // is the feature's first.
    struct Fill {
        float from = 0;
        float to = 0;
        bool unlocked = false;
    };
    // The fill for the stored level index `levelIndex` (already past the completed level). A feature whose
    // first use is not after its start has no steps to fill: it shows as unlocked.
    static Fill fillFor(const RoadFeature& feature, int levelIndex);

    engine::Handle<engine::Image> rollUpForegroundImage;
    engine::Handle<engine::Image> rollUpBackgroundImage;
    // Holds the title texts; every active text under it gets the title.
    engine::Handle<engine::Transform> featureTitle;
    engine::Handle<engine::Button> continueButton;
    RoadFeature feature;
    std::function<void()> continueAction;
    // Inactive until the unlock.
    engine::Handle<engine::GameObject> confetti;

    static void describe(engine::TypeBuilder<NewFeaturePromoUI>& t);

    // While the screen takes input: stops taking input and runs `continueAction`.
    void handleContinueButtonClick();

  protected:
    void start() override;

  private:
    void celebrate();
};

}  // namespace RoadSort
