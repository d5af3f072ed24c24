// The hexagon board fixture with what the reward screens pay into and ask: a lives manager, the feature
// flags (every flag off; noRvs makes rewarded ads reward on the next frame) and the ad service with its
// not-ready bubble, and a local wall clock fixed by the test.
#pragma once

#include <chrono>
#include <string>

#include "engine/content/resources.h"
#include "engine/time/clock.h"
#include "game/core/FeatureFlags.h"
#include "game/hexa/LivesManager.h"
#include "game/services/AdManager.h"
#include "game/services/KestraneManagedAds.h"
#include "tests/game/hexa/HexaBoardFixture.h"
#include "tests/support/service_stand_ins.h"

namespace hexatest {

class HexaRewardsTest : public HexaBoardTest {
  protected:
    static constexpr const char* kBubblePath = "tests/hexa-ad-bubble";

    void SetUp() override {
        HexaBoardTest::SetUp();
        testsupport::resetServiceStandIns();
        setLocalDate(2019, 1, 1);
        engine::GameObject* services = engine::GameObject::create("Services");
        flags = services->addComponent<FeatureFlags>();
        for (FeatureValue* value : flags->flags)
            if (auto* flag = dynamic_cast<FeatureFlag*>(value)) flag->setEnabled(false);
        engine::Resources::registerTemplateFactory(kBubblePath, [](engine::GameObject&) {});
        ads = services->addComponent<AdManager>();
        ads->adNotReadyFeedback = engine::AssetRef<engine::GameObject>(std::string(kBubblePath));
        ads->managedAds = services->addComponent<KestraneManagedAds>();
        lives = engine::GameObject::create("Lives")->addComponent<Hexa::LivesManager>();
        game->livesManager = lives;
        step();
        game->loadGame();
    }
    void TearDown() override {
        engine::Clock::resetOverride();
        engine::Resources::unloadAll();
        engine::Resources::unregisterTemplateFactory(kBubblePath);
        testsupport::resetServiceStandIns();
    }

    // Noon of that local date (UTC with no offset).
    static void setLocalDate(int year, unsigned month, unsigned day) {
        using namespace std::chrono;
        const sys_days date =
            year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
        engine::Clock::setOverride(engine::Clock::TimePoint(date) + hours(12));
    }
    // The not-ready bubbles raised at `object`.
    static int bubblesAt(const engine::GameObject& object) {
        int n = 0;
        for (engine::Transform* child : object.transform().children())
            if (child->gameObject().name() == "hexa-ad-bubble(Clone)") ++n;
        return n;
    }

    FeatureFlags* flags = nullptr;
    AdManager* ads = nullptr;
    Hexa::LivesManager* lives = nullptr;
};

}  // namespace hexatest
