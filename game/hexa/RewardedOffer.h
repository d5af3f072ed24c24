// The rewarded-ad offers of the hexagon screens (double coins, a continue, a life, a spin, a daily item):
// the game's rewarded video at the placement, whose `granted` runs once the ad has rewarded, on a later
// frame. With no ad ready the not-ready bubble rises at the touched control and nothing is granted;
// without an ad service nothing is asked and nothing granted.
#pragma once

#include <functional>

#include "game/services/AdManager.h"

namespace engine {
class Transform;
}

namespace Hexa {

// True when the reward will be granted.
bool offerRewardedAd(AdManager::RewardAdPlacement placement, engine::Transform* touched,
                     std::function<void()> granted);

}  // namespace Hexa
