/*
 * Checks a button that fills up like a progress bar and then presses itself, or presses its
 * no-thanks partner if it has one. make() builds such a button under a shared canvas, and
 * listeners count the presses of both buttons in the fixture. The tests move time forward and
 * compare the fill and the counters just before and just after the expected end. They also cover
 * an ad on screen, a lost connection, a disabled button, an initial delay and a missing image.
 */
#include "game/ui/CorvattButton.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/services/AdManager.h"
#include "game/util/ColorUtils.h"
#include "tests/game/services/GameServicesFixture.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

class CorvattButtonTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // Reachability is static and outlives a test, so it is set here and again in TearDown.
        // Otherwise the offline case could carry over into another test.
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // A 300 x 120 button with a label; `withPartner` adds a no-thanks button beside it.
    CorvattButton& make(float minimumDelay, bool withPartner) {
        // Inactive until the delay and the partner are set, so the countdown starts with its final
        // values. The one step after activation lets it set itself up before the caller looks at
        // it.
        engine::GameObject* object = engine::GameObject::createInactive("Continue", &canvas->transform());
        engine::RectTransform::of(*object).setSizeDelta({300, 120});
        object->addComponent<engine::Image>();
        continueButton = object->addComponent<engine::Button>();
        continueButton->onClick.addListener([this] { ++continuePresses; });
        uitest::child(*object, "Label");
        if (withPartner) {
            auto& partner = uitest::child(*canvas, "NoThanks");
            noThanks = partner.addComponent<engine::Button>();
            noThanks->onClick.addListener([this] { ++noThanksPresses; });
        }
        auto* countdown = object->addComponent<CorvattButton>();
        countdown->minimumDelay = minimumDelay;
        if (withPartner) countdown->noThanksButton = noThanks;
        object->setActive(true);
        step();
        return *countdown;
    }

    engine::GameObject* canvas = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* noThanks = nullptr;
    int continuePresses = 0;
    int noThanksPresses = 0;
};

TEST_F(CorvattButtonTest, CountsDownAtLeastThreeSecondsAndPressesItself) {
    // The first pair is below the floor, so 2 s is raised to 3 s; the second is above it and stays
    // at 5 s.
    for (const auto& [minimumDelay, seconds] : {std::pair{2.f, 3.f}, std::pair{5.f, 5.f}}) {
        continuePresses = 0;
        CorvattButton& countdown = make(minimumDelay, false);
        EXPECT_FLOAT_EQ(countdown.duration, seconds);
        EXPECT_EQ(countdown.gameObject().getComponent<engine::Image>()->color(), ColorUtils::hex("0xDBDBDB"));
        // The label was added first, so finding the fill at index 0 shows that it was put ahead of
        // the label in the child order.
        engine::Transform* first = countdown.transform().getChild(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->gameObject().name(), "Corvatt");
        auto* fill = first->gameObject().getComponent<engine::Image>();
        ASSERT_EQ(fill, countdown.cloneImage.get());
        EXPECT_EQ(fill->imageType, engine::ImageType::Filled);
        EXPECT_EQ(fill->fillMethod, engine::FillMethod::Horizontal);

        runSeconds(seconds - 0.1f);
        EXPECT_TRUE(countdown.isCounting());
        EXPECT_EQ(continuePresses, 0) << minimumDelay;
        // The fill grows evenly: for the 3 s case it is about 2.9 / 3 = 0.97 here.
        EXPECT_NEAR(fill->fillAmount(), (seconds - 0.1f) / seconds, 0.02f);
        runSeconds(0.2f);
        EXPECT_EQ(continuePresses, 1) << minimumDelay;
        EXPECT_FALSE(countdown.isCounting());
        // More than a whole further countdown passes, to show that the button does not press
        // itself again.
        runSeconds(5);
        EXPECT_EQ(continuePresses, 1);
        engine::destroyImmediate(&countdown.gameObject());
    }
}

TEST_F(CorvattButtonTest, PartnerIsHiddenWhileCountingAndPressedAtTheEnd) {
    // A minimum of 0 still gives the 3 s floor, so the end is reached within the 3.1 s below.
    make(0, true);
    EXPECT_FALSE(noThanks->gameObject().activeSelf());
    runSeconds(3.1f);
    EXPECT_EQ(noThanksPresses, 1);
    EXPECT_EQ(continuePresses, 0);
}

// The fill reaches 1.5 / 3 = 0.5 and holds while the ad is shown. Afterwards the remaining half is
// spread over a new 3 s, so at 2.9 s it is about 0.5 + 0.5 * 2.9 / 3 = 0.98 and the press comes
// only after that.
TEST_F(CorvattButtonTest, AnAdPausesTheFillWhichThenTakesTheFullDurationAgain) {
    auto* ads = gameObject->addComponent<AdManager>();
    CorvattButton& countdown = make(0, false);
    runSeconds(1.5f);
    ads->isAdCurrentlyDisplayed = true;
    step();
    const float paused = countdown.cloneImage->fillAmount();
    EXPECT_NEAR(paused, 0.5f, 0.02f);
    runSeconds(10);
    EXPECT_FLOAT_EQ(countdown.cloneImage->fillAmount(), paused);
    EXPECT_EQ(continuePresses, 0);

    ads->isAdCurrentlyDisplayed = false;
    runSeconds(2.9f);
    EXPECT_EQ(continuePresses, 0);  // from half, but over the full 3 s
    EXPECT_GT(countdown.cloneImage->fillAmount(), 0.95f);
    runSeconds(0.2f);
    EXPECT_EQ(continuePresses, 1);
}

TEST_F(CorvattButtonTest, OfflineOrNotInteractableAtTheEndPressesNothingAndRevealsNoThanks) {
    for (bool offline : {true, false}) {
        continuePresses = noThanksPresses = 0;
        CorvattButton& countdown = make(0, true);
        // Changed after the countdown has begun, so it is the state at the end that decides
        // whether a button is pressed.
        if (offline)
            engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
        else
            continueButton->interactable = false;
        runSeconds(3.2f);
        EXPECT_EQ(continuePresses, 0) << offline;
        EXPECT_EQ(noThanksPresses, 0) << offline;
        // make() leaves the partner hidden, so being active here means that the countdown brought
        // it back.
        EXPECT_TRUE(noThanks->gameObject().activeSelf()) << offline;
        // Back online before the second pass, which must fail to press only because the button is
        // not interactable.
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::destroyImmediate(&countdown.gameObject());
        // The partner is a sibling of the countdown button, not its child, so it has to be
        // destroyed separately.
        engine::destroyImmediate(&noThanks->gameObject());
    }
}

TEST_F(CorvattButtonTest, WaitsItsDelayBeforeCounting) {
    // Built by hand because make() activates the button before returning, which is too late to set
    // delayBeforeTimer.
    engine::GameObject* object = engine::GameObject::createInactive("Continue", &canvas->transform());
    engine::RectTransform::of(*object).setSizeDelta({300, 120});
    object->addComponent<engine::Image>();
    object->addComponent<engine::Button>()->onClick.addListener([this] { ++continuePresses; });
    auto* countdown = object->addComponent<CorvattButton>();
    countdown->delayBeforeTimer = 1;
    object->setActive(true);
    runSeconds(0.9f);
    // isCounting() is already true during the initial delay; timerEnabled turns true only after
    // it. The press is due at 1 + 3 = 4 s, between the checks at 3.95 s and 4.05 s.
    EXPECT_TRUE(countdown->isCounting());
    EXPECT_FALSE(countdown->timerEnabled);
    runSeconds(3.05f);
    EXPECT_EQ(continuePresses, 0);
    runSeconds(0.1f);
    EXPECT_EQ(continuePresses, 1);
}

TEST_F(CorvattButtonTest, AnObjectWithoutAnImageGetsNoCountdown) {
    engine::GameObject* object = engine::GameObject::create("Plain", &canvas->transform());
    engine::RectTransform::of(*object);
    auto* plain = object->addComponent<engine::Button>();
    int presses = 0;
    plain->onClick.addListener([&presses] { ++presses; });
    auto* countdown = object->addComponent<CorvattButton>();
    // Longer than the 3 s floor, so a countdown that had started would have pressed the button by
    // now.
    runSeconds(4);
    EXPECT_FALSE(countdown->timerEnabled);
    EXPECT_EQ(object->transform().getChild(0), nullptr);
    EXPECT_EQ(presses, 0);
}

}  // namespace
