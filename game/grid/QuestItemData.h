// One quest of the hexagon family's quest screen, as the screen fills and stores it.
#pragma once

enum class TYPE_QUEST { LEVELS = 0, COINS = 1, USE_WHEEL = 2 };

struct QuestItemData {
    TYPE_QUEST typeOfQuest = TYPE_QUEST::LEVELS;
    int questIndex = 0;
    int currentProgress = 0;
    int progressMax = 0;
    int rewardValue = 0;
    // 1 once the quest is finished.
    int isFinish = 0;
};
