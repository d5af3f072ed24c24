/*
 * Grants one daily reward and remembers it under a key built from today's local date and the
 * item's index. Collecting goes through collect(), directly or after a rewarded ad: it tests the
 * key, stores it, grants the reward through the game manager and swaps the button for the done
 * image. initItem() writes only the label, so the starting look has to be set with enableItem() or
 * disableItem().
 */
#include "game/hexa/DailyItemView.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/settings/settings.h"
#include "game/hexa/DailyRewardKeys.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/HexaStore.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/RewardedOffer.h"

namespace Hexa {

void DailyItemView::describe(engine::TypeBuilder<DailyItemView>& t) {
    t.field("collectBtn", &DailyItemView::collectBtn)
        .field("currentRewardType", &DailyItemView::currentRewardType)
        .field("doneImage", &DailyItemView::doneImage)
        .field("rewardvalueTxt", &DailyItemView::rewardvalueTxt)
        .field("rewardValue", &DailyItemView::rewardValue)
        .field("itemIndex", &DailyItemView::itemIndex)
        .operation("Collect", &DailyItemView::collect)
        .operation("CollectAds", &DailyItemView::collectAds)
        .operation("WatchAds", &DailyItemView::watchAds);
}

void DailyItemView::initItem() {
    engine::Text* text = rewardvalueTxt.get();
    if (!text) return;
    // The label takes its minutes from the same constant getReward() grants, so the two agree;
    // other types show the bare amount.
    if (currentRewardType == REWARD_TYPE::LIVES)
        text->setText("+ " + std::to_string(kInfiniteLivesMinutes) + " min");
    else
        text->setText(std::to_string(rewardValue));
}

bool DailyItemView::collectedToday() const {
    // The key is rebuilt on each call, so the answer follows the local date without any reset.
    return engine::Settings::instance().getInt(dailyItemKeyToday(itemIndex)) != 0;
}

void DailyItemView::collect() {
    if (collectedToday()) {
        disableItem();
        return;
    }
    // Stored before the grant, so another collect() on the same date stops at the check above.
    storeInt(dailyItemKeyToday(itemIndex), 1);
    getReward();
    disableItem();
}

// Has no day check of its own and grants again on each call; collect() is the guarded way in.
void DailyItemView::getReward() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    switch (currentRewardType) {
        case REWARD_TYPE::GOLD:
            game->addCoin(rewardValue);
            break;
        case REWARD_TYPE::HAMMER:
            game->addHammerBooster(rewardValue);
            break;
        case REWARD_TYPE::MOVE:
            game->addMoveBooster(rewardValue);
            break;
        case REWARD_TYPE::SHUFFLE:
            game->addShuffleBooster(rewardValue);
            break;
        case REWARD_TYPE::LIVES:
            if (LivesManager* lives = game->livesManager.get()) lives->giveInifinite(kInfiniteLivesMinutes);
            break;
    }
}

void DailyItemView::disableItem() {
    if (engine::GameObject* button = collectBtn.get()) button->setActive(false);
    if (engine::GameObject* done = doneImage.get()) done->setActive(true);
}

void DailyItemView::enableItem() {
    if (engine::GameObject* button = collectBtn.get()) button->setActive(true);
    if (engine::GameObject* done = doneImage.get()) done->setActive(false);
}

void DailyItemView::collectAds() {
    if (collectedToday()) return;
    engine::GameObject* button = collectBtn.get();
    // The item may be gone when the ad ends, so the callback looks it up through a handle instead
    // of keeping a raw pointer.
    const engine::Handle<DailyItemView> self(this);
    offerRewardedAd(AdManager::RewardAdPlacement::Unknown, button ? &button->transform() : nullptr, [self] {
        if (DailyItemView* item = self.get()) item->collect();
    });
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::DailyItemView)
