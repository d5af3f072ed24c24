/*
 * Follows a component that asks for a rewarded ad when it is enabled and reports the outcome
 * through its success, closed and ignored handlers. SetUp provides the AdManager, trigger() builds
 * and enables the component, and the handlers append to events, so a test can compare both what
 * was reported and in which order.
 */
#include "game/services/TriggerEventOnRv.h"

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/scene/transform.h"
#include "game/services/KestraneManagedAds.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

constexpr const char* kBubblePath = "tests/trigger-rv-bubble";

class TriggerEventOnRvTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // The factory adds nothing, so the feedback template is an empty object and needs no
        // content file.
        engine::Resources::registerTemplateFactory(kBubblePath, [](engine::GameObject&) {});
        engine::GameObject* object = engine::GameObject::create("AdManager");
        auto* ads = object->addComponent<AdManager>();
        ads->adNotReadyFeedback = engine::AssetRef<engine::GameObject>(std::string(kBubblePath));
        ads->managedAds = object->addComponent<KestraneManagedAds>();
        step();
    }
    void TearDown() override {
        engine::Resources::unloadAll();
        engine::Resources::unregisterTemplateFactory(kBubblePath);
    }

    TriggerEventOnRv* trigger() {
        // Created inactive so that the placement and listeners are in place before the component
        // is enabled. Without an ad the ignored handler runs inside setActive(true), and a
        // listener added later would miss it.
        engine::GameObject* object = engine::GameObject::createInactive("Reward");
        auto* t = object->addComponent<TriggerEventOnRv>();
        t->adPlacement = AdManager::RewardAdPlacement::Skip_Level;
        t->buttonForAdNotFoundFeedback = &engine::GameObject::create("Button")->transform();
        // The flag is read at the moment the handler runs, so an -unset entry would show that it
        // was invoked before the flag was set.
        t->successHandler.addListener(
            [this, t] { events.push_back(t->rewarded ? "success" : "success-unset"); });
        t->closedHandler.addListener([this, t] { events.push_back(t->closed ? "closed" : "closed-unset"); });
        t->ignoredHandler.addListener([this] { events.push_back("ignored"); });
        object->setActive(true);
        return t;
    }

    std::vector<std::string> events;
};

TEST_F(TriggerEventOnRvTest, WithNoRvsItInvokesSuccessThenClosedWithBothFlagsSetFirst) {
    flags->noRvs.setEnabled(true);
    TriggerEventOnRv* t = trigger();
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"success", "closed"}));
    EXPECT_TRUE(t->rewarded);
    EXPECT_TRUE(t->closed);
}

TEST_F(TriggerEventOnRvTest, WithoutAnAdItIsIgnoredAtOnceAndAsksAgainAtEachEnabling) {
    TriggerEventOnRv* t = trigger();
    EXPECT_EQ(events, std::vector<std::string>{"ignored"});
    t->setEnabled(false);
    t->setEnabled(true);
    step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"ignored", "ignored"}));
    EXPECT_FALSE(t->rewarded);
    EXPECT_FALSE(t->closed);
}

TEST_F(TriggerEventOnRvTest, AnOutcomeAfterTheComponentIsGoneIsDropped) {
    flags->noRvs.setEnabled(true);
    TriggerEventOnRv* t = trigger();
    // The outcome is still due on the next frame, as the first test shows. The listeners hold a
    // raw t, so one called after this would read a destroyed component.
    engine::destroyImmediate(&t->gameObject());
    step(2);
    EXPECT_TRUE(events.empty());
}

}  // namespace
