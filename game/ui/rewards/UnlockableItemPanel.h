// The progress panel of a level-complete screen towards the next unlockable item: a roll-up shows one
// step of the item's progress (the percentage counts up, the picture fills), and the reveal on the last
// step pops the picture, vibrates, titles the item and throws confetti. The owner starts both, with the
// step to show.
//
// The picture is the item's cached sprite, or one captured from its render (then cached for the run). A
// panel with neither logs that once and rolls the percentage up without a picture. An item's step count
// of 0 or less counts as 1.
#pragma once

#include <memory>

#include "engine/content/asset_ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/UnlockableItemModel.h"
#include "game/ui/rewards/ProgressionPanel.h"
#include "game/ui/rewards/ProgressionRender.h"

class UnlockableItemPanel : public engine::Behaviour {
    PP_TYPE(UnlockableItemPanel, engine::Behaviour)
  public:
    engine::AssetRef<UnlockableItemModel> unlockable;
    engine::Handle<ProgressionPanel> progressionPanel;
    engine::Handle<engine::GameObject> container;
    engine::Handle<ProgressionRender> render;
    engine::Handle<engine::Image> fgImage;
    engine::Handle<engine::Image> bgImage;
    engine::Handle<engine::Image> renderImage;
    int percentage = 0;
    engine::Handle<engine::Text> unlockedText;
    engine::Handle<engine::Image> confetti;
    bool didShowConfetti = false;
    float fromPercent = 0;
    float toPercent = 0;

    static void describe(engine::TypeBuilder<UnlockableItemPanel>& t);

    // Waits 0.75 s, then the roll-up of step `levelIndex - levelIndexForFirstCircle`.
    engine::Task doShowRollUp(int levelIndex, int levelIndexForFirstCircle,
                              std::shared_ptr<engine::Sprite> cachedSprite, bool unlocked);
    // The roll-up of one step (about 2.5 s after the picture is ready).
    engine::Task doShowRollup(int stepIndex, std::shared_ptr<engine::Sprite> cachedSprite);
    // The reveal after `delay` seconds, once per panel; below 100 % only the sound plays.
    engine::Task showConfetti(float delay);
    void updateUnlockedText(int value);
    engine::GameObject* createRewardScene(const engine::GameObject& sceneTemplate);

  private:
    void reveal();

    bool reportedNoPicture_ = false;
    // Keeps the shown picture alive: images hold their sprite by handle.
    std::shared_ptr<engine::Sprite> shownSprite_;
};
