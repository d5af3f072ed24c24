// The quest reward table: three lists of rewards, shown and granted by the quest screens.
#pragma once

#include <vector>

#include "engine/content/data_asset.h"

namespace Hexa {

// One reward: a kind and an amount. A default entry is 0 coins, so an entry left unfilled grants
// nothing.
struct RewardModel {
    // The numbers are written out so that inserting a kind does not shift the others.
    enum class RewardType { COIN = 0, HAMMER = 1, MOVE = 2, SHUFFLE = 3, LIVE = 4 };
    RewardType rewardType = RewardType::COIN;
    int rewardValue = 0;
    static void describe(engine::StructBuilder<RewardModel>& b) {
        b.field("rewardType", &RewardModel::rewardType).field("rewardValue", &RewardModel::rewardValue);
    }
};

class RewardConfig : public engine::DataAsset {
    PP_TYPE(RewardConfig, engine::DataAsset)
  public:
    std::vector<RewardModel> rewardQuest1;
    std::vector<RewardModel> rewardQuest2;
    std::vector<RewardModel> rewardQuest3;
    static void describe(engine::TypeBuilder<RewardConfig>& t);
};

}  // namespace Hexa

// Pairs each value with its text name. A new kind must be added here as well as in the enum to
// have a name.
PP_ENUM(Hexa::RewardModel::RewardType, {Hexa::RewardModel::RewardType::COIN, "COIN"},
        {Hexa::RewardModel::RewardType::HAMMER, "HAMMER"}, {Hexa::RewardModel::RewardType::MOVE, "MOVE"},
        {Hexa::RewardModel::RewardType::SHUFFLE, "SHUFFLE"}, {Hexa::RewardModel::RewardType::LIVE, "LIVE"})
