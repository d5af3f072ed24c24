// One booster of the road-sorting HUD (hint, fill, erase, shuffle): a stored count of uses left and a
// stored usage count. Fill is locked in tutorials, erase in tutorials and before level 20, shuffle
// always. A booster is available while it is unlocked, the level is not a bonus level, the board shows
// no hint and the count is above 0; only then is its button interactable. A click spends one use, plays
// the booster on the board and hides the panel until it schedules itself again; a click with no use left
// does nothing.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/core/PersistedInt.h"
#include "game/roadsort/levels/RoadSortLevel.h"

namespace RoadSort {

class BoostersPanel;
class NumberBadge;

class BoosterButton : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(BoosterButton, LevelStartAwareBehavior, "RoadSort.BoosterButton")
  public:
    enum class BoosterType : int32_t { Unknown = 0, Hint = 1, Fill = 2, Erase = 3, Shufle = 4 };
    static constexpr int kEraseFirstLevel = 20;
    static constexpr float kMonitorSeconds = 0.25f;
    static constexpr float kDimmedAlpha = 0.75f;
    static constexpr const char* kLockedCaption = "LOCKED";

    BoosterType boosterType = BoosterType::Unknown;  // "type" in content
    // The availability last applied.
    bool isVisible = true;
    engine::Handle<NumberBadge> numberBadge;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> text;
    std::vector<engine::Handle<engine::GameObject>> lockedImages;
    std::vector<engine::Handle<engine::GameObject>> unlockedImages;
    engine::Handle<engine::Image> icon;
    engine::AssetRef<PersistedInt> usageCount;
    engine::AssetRef<PersistedInt> count;
    engine::Handle<BoostersPanel> panel;

    static void describe(engine::TypeBuilder<BoosterButton>& t);

    // The lock rule for a level of `levelType` at the stored level index `levelIndex`.
    static bool isLockedFor(BoosterType type, RoadSortLevel::LevelType levelType, int levelIndex);

    void initialize() override;
    bool shouldBeLocked();
    bool shouldButtonBeVisible();
    void setLocked(bool locked);
    void setVisible(bool visible);
    void refresh();
    void refreshVisibility(bool force);
    void showNumberBadge(int value);
    void hideNumberBadge();
    void handleClick();
    void handleHintUsed() { refreshVisibility(false); }

  private:
    RoadSortLevel* parentLevel();
    int storedCount();
    engine::Task monitorVisibility();
    engine::TaskHandle monitorVisibilityTask_;
};

}  // namespace RoadSort

PP_ENUM(RoadSort::BoosterButton::BoosterType, {RoadSort::BoosterButton::BoosterType::Unknown, "Unknown"},
        {RoadSort::BoosterButton::BoosterType::Hint, "Hint"},
        {RoadSort::BoosterButton::BoosterType::Fill, "Fill"},
        {RoadSort::BoosterButton::BoosterType::Erase, "Erase"},
        {RoadSort::BoosterButton::BoosterType::Shufle, "Shufle"})
