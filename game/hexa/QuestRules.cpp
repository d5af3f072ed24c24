#include "game/hexa/QuestRules.h"

#include "engine/settings/settings.h"

namespace Hexa {

std::string questProgressKey(int questIndex) {
    return "QuestProgress" + std::to_string(questIndex);
}

std::string questFinishedKey(int questIndex) {
    return "IsFinishQuest" + std::to_string(questIndex);
}

std::optional<std::string> questDescription(const QuestItemData& quest) {
    const std::string target = std::to_string(quest.progressMax);
    switch (quest.typeOfQuest) {
        case QuestItemData::TYPE_QUEST::LEVELS:
            return "Complete " + target + " levels";
        case QuestItemData::TYPE_QUEST::COINS:
            return "Collect " + target + " coins";
        case QuestItemData::TYPE_QUEST::USE_WHEEL:
            return "Use Wheel " + target + " times";
    }
    return std::nullopt;
}

QuestProgressShown questProgressShown(const QuestItemData& quest) {
    const std::string target = std::to_string(quest.progressMax);
    if (quest.currentProgress >= quest.progressMax) return {target + "/" + target, 1};
    const float fill = quest.progressMax > 0 ? float(quest.currentProgress) / float(quest.progressMax) : 1;
    return {std::to_string(quest.currentProgress) + "/" + target, fill < 0 ? 0 : fill};
}

bool questCanPayStars(const QuestItemData& quest) {
    return quest.currentProgress >= quest.progressMax && quest.isFinish != 1;
}

float starBarFill(int stars) {
    if (stars >= kStarBarFull) return 1;
    return stars <= 0 ? 0 : float(stars) / float(kStarBarFull);
}

int loadQuests(std::vector<QuestItemData>& quests) {
    const engine::Settings& store = engine::Settings::instance();
    for (size_t i = 0; i < quests.size(); ++i) {
        QuestItemData& quest = quests[i];
        quest.questIndex = int(i);
        quest.isFinish = store.getInt(questFinishedKey(int(i)));
        quest.currentProgress = store.getInt(questProgressKey(int(i)));
    }
    return store.getInt(kStarQuestKey);
}

void addQuestProgress(std::vector<QuestItemData>& quests, int questIndex, int amount) {
    if (questIndex < 0 || questIndex >= int(quests.size())) return;
    engine::Settings& store = engine::Settings::instance();
    const std::string key = questProgressKey(questIndex);
    QuestItemData& quest = quests[size_t(questIndex)];
    quest.currentProgress = store.getInt(key) + amount;
    store.setInt(key, quest.currentProgress);
}

void advanceQuests(std::vector<QuestItemData>& quests, QuestItemData::TYPE_QUEST type, int amount) {
    for (size_t i = 0; i < quests.size(); ++i)
        if (quests[i].typeOfQuest == type) addQuestProgress(quests, int(i), amount);
}

bool canClaimStarGift(int giftIndex, int stars) {
    if (giftIndex < 0 || giftIndex >= int(kStarGifts.size())) return false;
    const StarGift& gift = kStarGifts[size_t(giftIndex)];
    return stars >= gift.stars && engine::Settings::instance().getInt(gift.key) != 1;
}

bool claimStarGift(int giftIndex, int stars) {
    if (!canClaimStarGift(giftIndex, stars)) return false;
    engine::Settings::instance().setInt(kStarGifts[size_t(giftIndex)].key, 1);
    return true;
}

bool starGiftClaimed(int giftIndex) {
    if (giftIndex < 0 || giftIndex >= int(kStarGifts.size())) return false;
    return engine::Settings::instance().getInt(kStarGifts[size_t(giftIndex)].key) == 1;
}

}  // namespace Hexa
