/*
 * Shows one gift's rewards and pays them out through the game manager. currentRewardModel carries
 * the gift from setModel to claimReward: initView reads it to choose the visible groups, and
 * claimReward empties it. The list must therefore be set before initView, and a claim with an
 * empty list only hides the popup and plays the sound.
 */
#include "game/hexa/PopupQuestGiftReward.h"

#include <string>

#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/LivesManager.h"

namespace Hexa {

void PopupQuestGiftReward::describe(engine::TypeBuilder<PopupQuestGiftReward>& t) {
    t.field("goHammer", &PopupQuestGiftReward::goHammer)
        .field("goSwap", &PopupQuestGiftReward::goSwap)
        .field("goCoin", &PopupQuestGiftReward::goCoin)
        .field("goShuffle", &PopupQuestGiftReward::goShuffle)
        .field("goHeart", &PopupQuestGiftReward::goHeart)
        .field("textHammer", &PopupQuestGiftReward::textHammer)
        .field("textSwap", &PopupQuestGiftReward::textSwap)
        .field("textCoin", &PopupQuestGiftReward::textCoin)
        .field("textShuffle", &PopupQuestGiftReward::textShuffle)
        .field("textHeart", &PopupQuestGiftReward::textHeart)
        .field("currentRewardModel", &PopupQuestGiftReward::currentRewardModel)
        .operation("ClaimReward", &PopupQuestGiftReward::claimReward);
}

void PopupQuestGiftReward::initView() {
    using Type = RewardModel::RewardType;
    // Ties each reward kind to its group and text, so a new kind needs a row here and a case in
    // claimReward. MOVE is the kind shown by the swap widgets. The handles are held by reference,
    // which is enough for a table that lives only during this call.
    const struct {
        Type type;
        const engine::Handle<engine::GameObject>& group;
        const engine::Handle<engine::Text>& text;
    } kinds[] = {{Type::COIN, goCoin, textCoin},
                 {Type::HAMMER, goHammer, textHammer},
                 {Type::MOVE, goSwap, textSwap},
                 {Type::SHUFFLE, goShuffle, textShuffle},
                 {Type::LIVE, goHeart, textHeart}};
    for (const auto& kind : kinds) {
        bool listed = false;
        for (const RewardModel& reward : currentRewardModel) {
            if (reward.rewardType != kind.type) continue;
            listed = true;
            // Each entry of a kind overwrites the text, so the last one is what shows.
            if (engine::Text* text = kind.text.get()) text->setText(std::to_string(reward.rewardValue));
        }
        // Runs for unlisted kinds as well, which is what hides a group left visible by an earlier
        // gift.
        if (engine::GameObject* group = kind.group.get()) group->setActive(listed);
    }
}

void PopupQuestGiftReward::showView() {
    BasePopup::showView();
    AudioManager::play(&AudioManager::unlockCell);
}

void PopupQuestGiftReward::claimReward() {
    BasePopup::hideView();
    AudioManager::play(&AudioManager::rewardDone);
    GameManager* game = GameManager::Instance();
    // Leaves before the list is taken, so without a game manager the rewards stay in the popup.
    if (!game) return;
    // The list is paid once: a second press before the popup has gone grants nothing.
    const std::vector<RewardModel> rewards = std::move(currentRewardModel);
    currentRewardModel.clear();
    for (const RewardModel& reward : rewards) {
        switch (reward.rewardType) {
            case RewardModel::RewardType::COIN:
                game->addCoin(reward.rewardValue);
                break;
            case RewardModel::RewardType::HAMMER:
                game->addHammerBooster(reward.rewardValue);
                break;
            case RewardModel::RewardType::MOVE:
                game->addMoveBooster(reward.rewardValue);
                break;
            case RewardModel::RewardType::SHUFFLE:
                game->addShuffleBooster(reward.rewardValue);
                break;
            case RewardModel::RewardType::LIVE:
                // Lives are filled whatever the entry's amount says; the other kinds pay exactly
                // rewardValue.
                if (LivesManager* lives = game->livesManager.get()) lives->fillLives();
                break;
        }
    }
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PopupQuestGiftReward)
