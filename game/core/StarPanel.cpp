#include "game/core/StarPanel.h"

#include "game/core/StarManager.h"
#include "game/util/RandomUtils.h"

void StarPanel::animateCoinsFromWorldPosition(engine::Vector3 position, int count) {
    (void)position;
    const float flight = RandomUtils::getRange(kMinCoinFlight, kMaxCoinFlight);
    invoke(
        [count] {
            if (StarManager* stars = StarManager::Instance()) stars->addStars(count);
        },
        flight);
}
