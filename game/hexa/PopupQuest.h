// The quest popup: one row per quest of the scene's list, finished quests exchanged for stars, and the
// three star gifts. A claimed gift opens the gift reward popup with the matching reward list of the game
// manager's RewardConfig, which grants it. Quests count won boards, credited coins and wheel spins through
// CountWonBoard, CountCoins and CountWheelSpin, which the scene binds to the game manager's and the
// wheel's events; progress is stored at once, whether or not the popup was ever opened.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hexa/BasePopup.h"
#include "game/hexa/QuestItemData.h"

namespace Hexa {

class PopupQuestGiftReward;
class QuestItemView;

class PopupQuest : public BasePopup {
    PP_TYPE(PopupQuest, BasePopup)
  public:
    engine::Handle<engine::RectTransform> scrollViewRoot;
    std::vector<engine::Handle<QuestItemView>> questItemViewList;
    std::vector<QuestItemData> questItemDataList;
    // Icon 0 for LEVELS, 1 for USE_WHEEL, 2 for COINS.
    std::vector<std::shared_ptr<engine::Sprite>> questIconList;
    engine::Handle<QuestItemView> questItemObj;
    bool isLoadElements = false;
    int currentStar = 0;
    engine::Handle<engine::Image> unlockGiftProgress;
    engine::Handle<PopupQuestGiftReward> giftRewardPopup;
    // Set in the scene and kept; the popup does nothing with them.
    engine::Handle<engine::Text> textEndQuest;
    engine::Handle<engine::Image> imageGiftProgress;
    engine::Handle<engine::Transform> starFlyTargetPoint;
    engine::Handle<engine::Transform> adStarSpawnPoint;
    engine::Handle<engine::GameObject> starTemplate;

    static void describe(engine::TypeBuilder<PopupQuest>& t);

    void initView() override;
    void loadElements();
    void loadData();
    void loadView();
    void increaseProgressQuest(int questIndex, int moreValue);
    void receiveStar(int cellIndex);
    void claimGift(int giftIndex);

    void countWonBoard();
    void countCoins(int coins);
    void countWheelSpin();
};

}  // namespace Hexa
