/*
 * Enables the component by switching its object on and off, and uses a flag of the ad service to
 * tell whether an ad request got through.
 */
#include "game/kit/ShowInterstitialAd.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/services/AdManager.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

class ShowInterstitialAdTest : public gametest::GameServicesTest {};

TEST_F(ShowInterstitialAdTest, EachEnablingAsksWithTheAdLockHonoured) {
    engine::GameObject* shower = engine::GameObject::createInactive("Shower");
    shower->addComponent<ShowInterstitialAd>();
    shower->setActive(true);  // no ad service: nothing to ask
    shower->setActive(false);

    auto* ads = engine::GameObject::create("AdManager")->addComponent<AdManager>();
    step();
    // The flag serves as a probe: a request that goes through clears it, a refused one leaves it
    // set. It is therefore set again before the second try.
    ads->requireAdWhenNavigatingToNextLevel = true;
    shower->setActive(true);
    EXPECT_FALSE(ads->requireAdWhenNavigatingToNextLevel) << "asked, with no lock yet";

    ads->handleAdShown(false);  // locks the ads for a while
    step();
    ads->requireAdWhenNavigatingToNextLevel = true;
    shower->setActive(false);
    shower->setActive(true);
    EXPECT_TRUE(ads->requireAdWhenNavigatingToNextLevel) << "refused by the lock, which it honours";
}

}  // namespace
