/*
 * Turns the scene's quest list into rows and exchanges finished quests for stars. Opening runs
 * initView, which makes the rows on the first call, then reloads the stored state and redraws.
 * Rows and quests are paired by position, and that position is also the index under which a
 * collected quest is stored. The members are a working copy of the stored state, so receiveStar
 * and claimGift read the settings again before they decide. The counting functions leave the rows
 * alone; new progress shows at the next loadView.
 */
#include "game/hexa/PopupQuest.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/settings/settings.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/HexaStore.h"
#include "game/hexa/PopupQuestGiftReward.h"
#include "game/hexa/QuestItemView.h"
#include "game/hexa/QuestRules.h"
#include "game/util/StoredCounters.h"

namespace Hexa {

void PopupQuest::describe(engine::TypeBuilder<PopupQuest>& t) {
    // The strings are the names the scene uses for its fields and event bindings, so renaming one
    // here cuts the scene off from that member.
    t.field("scrollViewRoot", &PopupQuest::scrollViewRoot)
        .field("questItemViewList", &PopupQuest::questItemViewList)
        .field("questItemDataList", &PopupQuest::questItemDataList)
        .field("questIconList", &PopupQuest::questIconList)
        .field("questItemObj", &PopupQuest::questItemObj)
        .field("isLoadElements", &PopupQuest::isLoadElements)
        .field("currentStar", &PopupQuest::currentStar)
        .field("unlockGiftProgress", &PopupQuest::unlockGiftProgress)
        .field("giftRewardPopup", &PopupQuest::giftRewardPopup)
        .field("textEndQuest", &PopupQuest::textEndQuest)
        .field("imageGiftProgress", &PopupQuest::imageGiftProgress)
        .field("starFlyTargetPoint", &PopupQuest::starFlyTargetPoint)
        .field("adStarSpawnPoint", &PopupQuest::adStarSpawnPoint)
        .field("starTemplate", &PopupQuest::starTemplate)
        .operation("ReceiveStar", &PopupQuest::receiveStar)
        .operation("ClaimGift", &PopupQuest::claimGift)
        .operation("CountWonBoard", &PopupQuest::countWonBoard)
        .operation("CountCoins", &PopupQuest::countCoins)
        .operation("CountWheelSpin", &PopupQuest::countWheelSpin);
}

// The order matters: loadView fills only rows that loadElements has made, with the values loadData
// has just read.
void PopupQuest::initView() {
    if (!isLoadElements) loadElements();
    loadData();
    loadView();
}

void PopupQuest::loadElements() {
    // Set before the template is checked, so a popup without questItemObj tries once and then
    // stays without rows.
    isLoadElements = true;
    QuestItemView* first = questItemObj.get();
    if (!first) return;
    first->popupQuest = this;
    // The template is itself the row of quest 0, so the copies start at 1: three quests give the
    // template and two copies.
    questItemViewList.emplace_back(first);
    engine::RectTransform* list = scrollViewRoot.get();
    // Without a scroll root the copies go under the template's own parent and become its siblings.
    engine::Transform* root = list ? &list->transform() : first->transform().parent();
    for (size_t i = 1; i < questItemDataList.size(); ++i) {
        QuestItemView* row = engine::instantiate(*first, root);
        if (!row) continue;
        row->transform().setLocalPosition({0, 0, 0});
        row->transform().setLocalScale({1, 1, 1});
        row->popupQuest = this;
        questItemViewList.emplace_back(row);
    }
}

void PopupQuest::loadData() {
    currentStar = loadQuests(questItemDataList);
}

// Safe to repeat: it makes no rows, only writes the current quest state into those that exist,
// skipping each widget a row lacks.
void PopupQuest::loadView() {
    // The icon of each type in questIconList.
    const auto iconOf = [](QuestItemData::TYPE_QUEST type) {
        // The icon order is not the enum order: COINS is 1 in the enum but has icon 2, and
        // USE_WHEEL is 2 but has icon 1. A plain cast would swap the two.
        switch (type) {
            case QuestItemData::TYPE_QUEST::LEVELS:
                return 0;
            case QuestItemData::TYPE_QUEST::USE_WHEEL:
                return 1;
            case QuestItemData::TYPE_QUEST::COINS:
                return 2;
        }
        return -1;
    };
    // The shorter list sets the end: four quests with three rows show the first three.
    for (size_t i = 0; i < questItemDataList.size() && i < questItemViewList.size(); ++i) {
        QuestItemView* row = questItemViewList[i].get();
        if (!row) continue;
        const QuestItemData& quest = questItemDataList[i];
        // A copied row starts with the template's index, so each row gets its own here;
        // receiveStar gets this number back when the row's button is pressed.
        row->itemIndex = int(i);
        // A quest without a description keeps the icon and text its row already had; its progress,
        // reward and button are still brought up to date.
        if (const auto description = questDescription(quest)) {
            const int icon = iconOf(quest.typeOfQuest);
            if (engine::Image* image = row->questIcon.get(); image && icon < int(questIconList.size()))
                image->sprite = questIconList[size_t(icon)].get();
            if (engine::Text* text = row->descriptionTxt.get()) text->setText(*description);
        }
        const QuestProgressShown progress = questProgressShown(quest);
        if (engine::Text* text = row->progressTxt.get()) text->setText(progress.text);
        if (engine::Image* bar = row->progressBar.get()) bar->setFillAmount(progress.fill);
        if (engine::Text* text = row->rewardValueTxt.get()) text->setText(std::to_string(quest.rewardValue));
        if (engine::Image* done = row->doneIcon.get(); done && quest.isFinish == 1)
            done->gameObject().setActive(true);
        if (engine::Button* collect = row->collectBtn.get()) {
            // Tinted from its own flag: the popup's group may not take clicks yet while it opens.
            const bool payable = questCanPayStars(quest);
            collect->interactable = payable;
            if (engine::Graphic* face = collect->targetGraphic.get())
                face->setTint(payable ? collect->colors.normalColor : collect->colors.disabledColor);
        }
    }
    if (engine::Image* bar = unlockGiftProgress.get()) bar->setFillAmount(starBarFill(currentStar));
}

// Addresses one quest by its position in the list, whereas the count functions below pass a quest
// type.
void PopupQuest::increaseProgressQuest(int questIndex, int moreValue) {
    addQuestProgress(questItemDataList, questIndex, moreValue);
}

void PopupQuest::receiveStar(int cellIndex) {
    // The stored state decides, so a list not refreshed since the last collection cannot pay twice.
    loadData();
    // The range test comes first, because the index is used on the list in the second half of the
    // condition.
    if (cellIndex < 0 || cellIndex >= int(questItemDataList.size()) ||
        !questCanPayStars(questItemDataList[size_t(cellIndex)])) {
        engine::Log::info("Not enough", this);
        return;
    }
    // With 10 stars and a reward of 5 the total becomes 15. A sum too large stays at the limit
    // instead of wrapping, and a negative reward cannot take the total below 0.
    currentStar = std::max(
        StoredCounters::saturatingAdd(currentStar, questItemDataList[size_t(cellIndex)].rewardValue), 0);
    engine::Settings& store = engine::Settings::instance();
    store.setInt(kStarQuestKey, currentStar);
    // The flag goes in with the new total before the save is requested and the list reloaded;
    // without it the reload would find the quest still uncollected and the same stars could be
    // paid again.
    store.setInt(questFinishedKey(cellIndex), 1);
    requestSave();
    loadData();
    loadView();
    AudioManager::play(&AudioManager::coinCollectSound);
    engine::Log::info("Collect Star", this);
}

void PopupQuest::claimGift(int giftIndex) {
    // Hidden before any check, so a refused claim closes the popup too.
    hideView();
    currentStar = StoredCounters::readClamped(kStarQuestKey, 0, 0, StoredCounters::kMax);
    if (!canClaimStarGift(giftIndex, currentStar)) return;
    const GameManager* game = GameManager::Instance();
    const RewardConfig* rewards = game ? game->rewardConfig.get() : nullptr;
    PopupQuestGiftReward* gift = giftRewardPopup.get();
    if (!rewards || !gift) {
        // Left unclaimed, so the gift is not lost.
        engine::Log::warning("A star gift has no reward list or gift popup to grant it", this);
        return;
    }
    // The claim is recorded only once both the reward list and the popup to show it are there. The
    // rewards themselves are paid later, by the gift popup's claimReward.
    claimStarGift(giftIndex, currentStar);
    const std::vector<RewardModel>* lists[] = {&rewards->rewardQuest1, &rewards->rewardQuest2,
                                               &rewards->rewardQuest3};
    // The index is used as it is, so canClaimStarGift must have let through only 0 to 2. The model
    // is set before initView, which reads it to choose the groups.
    gift->setModel(*lists[giftIndex]);
    gift->initView();
    gift->showView();
}

void PopupQuest::countWonBoard() {
    advanceQuests(questItemDataList, QuestItemData::TYPE_QUEST::LEVELS, 1);
}

void PopupQuest::countCoins(int coins) {
    // Zero or negative amounts are dropped, so spending coins cannot lower a quest's progress.
    if (coins > 0) advanceQuests(questItemDataList, QuestItemData::TYPE_QUEST::COINS, coins);
}

void PopupQuest::countWheelSpin() {
    advanceQuests(questItemDataList, QuestItemData::TYPE_QUEST::USE_WHEEL, 1);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PopupQuest)
