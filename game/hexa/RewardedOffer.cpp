/*
 * Passes the offer to the ad manager along with the reward callback; without a manager it returns
 * false and drops the callback.
 */
#include "game/hexa/RewardedOffer.h"

namespace Hexa {

bool offerRewardedAd(AdManager::RewardAdPlacement placement, engine::Transform* touched,
                     std::function<void()> granted) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return false;
    return ads->showRewardAd(placement, touched, std::move(granted), nullptr, nullptr);
}

}  // namespace Hexa
