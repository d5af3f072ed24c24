/*
 * Keeps quest progress, finished flags and star gifts in the stored settings and turns them into
 * what the popup shows. loadQuests copies the stored values into the caller's list, and
 * questProgressShown and questCanPayStars then work from that list alone. New progress goes
 * through advanceQuests to addQuestProgress, which changes the store and the list together. A
 * quest is known by its position in the list, which is also the number in its keys. Star gifts
 * have no copy in memory: their claimed flag is read from the store at each question.
 */
#include "game/hexa/QuestRules.h"

#include <algorithm>

#include "engine/settings/settings.h"
#include "game/hexa/HexaStore.h"
#include "game/util/StoredCounters.h"

namespace Hexa {

namespace {

int storedProgress(const std::string& key) {
    return StoredCounters::readClamped(key, 0, 0, StoredCounters::kMax);
}

}  // namespace

// The number is the quest's position, so the first quest uses "QuestProgress0". Reordering the
// list would attach saved progress to other quests.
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
    // Tested first so that progress past the target still reads as full: 7 of 5 gives "5/5" and
    // fill 1.
    if (quest.currentProgress >= quest.progressMax) return {target + "/" + target, 1};
    // A target of 0 or less gets here only with a still lower progress; the test keeps it out of
    // the division. 2 of 5 fills 0.4.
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
        quest.currentProgress = storedProgress(questProgressKey(int(i)));
    }
    const int stars = StoredCounters::readClamped(kStarQuestKey, 0, 0, StoredCounters::kMax);
    // Values read out of range were repaired in the store.
    requestSave();
    return stars;
}

void addQuestProgress(std::vector<QuestItemData>& quests, int questIndex, int amount) {
    if (questIndex < 0 || questIndex >= int(quests.size())) return;
    const std::string key = questProgressKey(questIndex);
    QuestItemData& quest = quests[size_t(questIndex)];
    // A negative amount may lower the progress, but not below 0: 3 stored with -5 added is kept as
    // 0.
    quest.currentProgress = std::max(StoredCounters::saturatingAdd(storedProgress(key), amount), 0);
    storeInt(key, quest.currentProgress);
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
    // Once the key holds 1 this check fails, so a repeated claim returns false and stores nothing.
    if (!canClaimStarGift(giftIndex, stars)) return false;
    storeInt(kStarGifts[size_t(giftIndex)].key, 1);
    return true;
}

bool starGiftClaimed(int giftIndex) {
    if (giftIndex < 0 || giftIndex >= int(kStarGifts.size())) return false;
    return engine::Settings::instance().getInt(kStarGifts[size_t(giftIndex)].key) == 1;
}

}  // namespace Hexa
