/*
 * Publishes the three reward lists to the type system under their field names, so they can be
 * handled as data.
 */
#include "game/hexa/RewardConfig.h"

namespace Hexa {

void RewardConfig::describe(engine::TypeBuilder<RewardConfig>& t) {
    t.field("rewardQuest1", &RewardConfig::rewardQuest1)
        .field("rewardQuest2", &RewardConfig::rewardQuest2)
        .field("rewardQuest3", &RewardConfig::rewardQuest3);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::RewardConfig)
