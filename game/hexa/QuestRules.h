// The quest popup's rules apart from its rows: the stored keys, a quest's description and progress as its
// row shows them, the star bar and the three star gifts (15, 30 and 50 stars; "Gift1".."Gift3", claimed
// once each, stars not spent). Missing stored keys read as 0; a stored progress or star count below 0 reads
// as 0 (StoredCounters.h), and progress stops at the int32 maximum. Every change is saved (HexaStore.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/hexa/QuestItemData.h"

namespace Hexa {

inline constexpr const char* kStarQuestKey = "StarQuest";
// The stars that fill the star bar (the third gift's threshold).
inline constexpr int kStarBarFull = 50;

struct StarGift {
    int stars;
    const char* key;
};
inline constexpr std::array<StarGift, 3> kStarGifts{{{15, "Gift1"}, {30, "Gift2"}, {50, "Gift3"}}};

std::string questProgressKey(int questIndex);
std::string questFinishedKey(int questIndex);

// "Complete 5 levels", "Collect 200 coins", "Use Wheel 3 times"; nothing for another type.
std::optional<std::string> questDescription(const QuestItemData& quest);

struct QuestProgressShown {
    std::string text;  // "2/5", or "5/5" from the target on
    float fill = 0;    // 0..1
};
QuestProgressShown questProgressShown(const QuestItemData& quest);

// True once the quest's target is reached and its stars were not collected yet.
bool questCanPayStars(const QuestItemData& quest);

float starBarFill(int stars);

// The stored stars and each quest's index, finished flag and progress.
int loadQuests(std::vector<QuestItemData>& quests);
// Adds to the stored progress of quest `questIndex` (reading the stored value first, so a list that was
// never loaded does not overwrite it); the list's progress follows. An unknown index changes nothing.
void addQuestProgress(std::vector<QuestItemData>& quests, int questIndex, int amount);
// The same for every quest of the type.
void advanceQuests(std::vector<QuestItemData>& quests, QuestItemData::TYPE_QUEST type, int amount);

// Claims gift `giftIndex` (0..2) when `stars` cover it and it was not claimed yet: stores its key and
// returns true. An unknown index, too few stars or a claimed gift change nothing.
bool claimStarGift(int giftIndex, int stars);
// Whether claimStarGift would claim it now.
bool canClaimStarGift(int giftIndex, int stars);
bool starGiftClaimed(int giftIndex);

}  // namespace Hexa
