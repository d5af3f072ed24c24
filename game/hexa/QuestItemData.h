// One quest of the quest popup: what it counts, how far it got, its target and the stars it pays once
// finished. The list is set in the scene; the progress and the collected flag are kept in the stored
// settings under the quest's index ("QuestProgress" + i, "IsFinishQuest" + i).
#pragma once

#include "engine/scene/field_codec.h"

namespace Hexa {

struct QuestItemData {
    enum class TYPE_QUEST { LEVELS = 0, COINS = 1, USE_WHEEL = 2 };

    TYPE_QUEST typeOfQuest = TYPE_QUEST::LEVELS;
    int questIndex = 0;
    int currentProgress = 0;
    int progressMax = 0;
    int rewardValue = 0;
    int isFinish = 0;

    static void describe(engine::StructBuilder<QuestItemData>& b) {
        b.field("typeOfQuest", &QuestItemData::typeOfQuest)
            .field("questIndex", &QuestItemData::questIndex)
            .field("currentProgress", &QuestItemData::currentProgress)
            .field("progressMax", &QuestItemData::progressMax)
            .field("rewardValue", &QuestItemData::rewardValue)
            .field("isFinish", &QuestItemData::isFinish);
    }
};

}  // namespace Hexa

PP_ENUM(Hexa::QuestItemData::TYPE_QUEST, {Hexa::QuestItemData::TYPE_QUEST::LEVELS, "LEVELS"},
        {Hexa::QuestItemData::TYPE_QUEST::COINS, "COINS"},
        {Hexa::QuestItemData::TYPE_QUEST::USE_WHEEL, "USE_WHEEL"})
