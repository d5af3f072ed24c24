/*
 * Checks the promo screen in two ways: fillFor as a plain function from a feature and a stored
 * level index to one step of the bar, and the whole screen as it plays over time. The screen tests
 * go through open(), which makes the flags, a game manager at the given index and the screen's
 * objects, and activates the screen last. They then advance the scene and read the fill, title,
 * confetti and recorded haptics.
 */
#include "game/roadsort/levels/ui/NewFeaturePromoUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/haptics/haptics.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/util/UIImageEffects.h"
#include "tests/game/support/FixedIndexStructure.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using RoadSort::NewFeaturePromoUI;
using RoadSort::RoadFeature;

// The id and the title differ in case, so a check can tell the id in a log message from the title
// on the label.
RoadFeature featureOf(int start, int firstUse) {
    RoadFeature feature;
    feature.levelAtWhichToStartAdvertisingFeature = start;
    feature.levelAtWhichFeatureIsFirstUsed = firstUse;
    feature.id = "tunnels";
    feature.title = "Tunnels";
    return feature;
}

// A level structure whose stored index the test sets.
using gametest::FixedIndexStructure;

TEST(NewFeaturePromoUITest, EachCompletedLevelFillsOneStepUntilTheFirstUse) {
    struct Case {
        int storedIndex;  // already past the completed level
        float from;
        float to;
        bool unlocked;
    };
    // Advertised after level 5, first used at level 8: three steps.
    for (const Case& c :
         {Case{6, 0, 1.f / 3, false}, Case{7, 1.f / 3, 2.f / 3, false}, Case{8, 2.f / 3, 1, true}}) {
        // The stored index is one past the completed level. Index 7 means level 6 is done: the bar
        // goes from (6 - 5) / 3 to (7 - 5) / 3, that is from 1/3 to 2/3. At index 8 it reaches 1,
        // which is the unlock.
        const NewFeaturePromoUI::Fill fill = NewFeaturePromoUI::fillFor(featureOf(5, 8), c.storedIndex);
        EXPECT_FLOAT_EQ(fill.from, c.from) << c.storedIndex;
        EXPECT_FLOAT_EQ(fill.to, c.to) << c.storedIndex;
        EXPECT_EQ(fill.unlocked, c.unlocked) << c.storedIndex;
    }
}

TEST(NewFeaturePromoUITest, AFeatureFirstUsedWhereItStartsShowsUnlockedNeverNaN) {
    // First use at 5 leaves zero steps and at 3 minus two. Dividing by them at index 6 would give
    // 0/0 for the start of the fill, or an end of -1/2.
    for (int firstUse : {5, 3}) {
        const NewFeaturePromoUI::Fill fill = NewFeaturePromoUI::fillFor(featureOf(5, firstUse), 6);
        // An exact comparison also fails on NaN, which equals nothing.
        EXPECT_EQ(fill.to, 1.f) << firstUse;
        EXPECT_EQ(fill.from, 1.f) << firstUse;
        EXPECT_TRUE(fill.unlocked) << firstUse;
    }
}

// The screen over a game manager at a stored index, with its pictures, title, button and confetti.
class NewFeaturePromoScreen : public ::testing::Test {
  protected:
    NewFeaturePromoUI* open(const RoadFeature& feature, int storedIndex) {
        engine::GameObject* flagsObject = engine::GameObject::createInactive("FeatureFlags");
        flagsObject->addComponent<FeatureFlags>()->defaults = {};
        flagsObject->setActive(true);
        // With vibration switched on, a count of zero means that the screen asked for none, not
        // that the flag held it back.
        FeatureFlags::Instance()->vibration.setEnabled(true);
        engine::GameObject* manager = engine::GameObject::create("GameManager");
        auto* structure = manager->addComponent<FixedIndexStructure>();
        structure->index = storedIndex;
        manager->addComponent<GameManager>()->levelStructure = structure;

        engine::GameObject& root = scene.canvas("Promo");
        // The screen is off while its references, feature and action are filled in, so it wakes
        // with all of them set.
        root.setActive(false);
        auto* screen = root.addComponent<NewFeaturePromoUI>();
        screen->rollUpBackgroundImage = &uitest::image(root, "Background");
        screen->rollUpForegroundImage = &uitest::image(root, "Foreground");
        engine::GameObject& titles = uitest::child(root, "Titles");
        // The titles and the confetti start hidden, so finding them active later shows that the
        // screen turned them on.
        titles.setActive(false);
        title = uitest::child(titles, "Title").addComponent<engine::Text>();
        screen->featureTitle = &titles.transform();
        screen->continueButton = uitest::child(root, "Continue").addComponent<engine::Button>();
        engine::GameObject& confetti = uitest::child(root, "Confetti");
        confetti.setActive(false);
        screen->confetti = &confetti;
        screen->feature = feature;
        screen->continueAction = [this] { ++continued; };
        // Recorded haptics are static and outlive a test, so they are cleared just before the
        // screen wakes.
        engine::Haptics::clearCalls();
        root.setActive(true);
        return screen;
    }

    // Counts just the Success preset, so other haptic calls don't disturb the result.
    size_t successVibrations() const {
        const auto& calls = engine::Haptics::calls();
        return size_t(std::count_if(calls.begin(), calls.end(), [](const engine::HapticCall& call) {
            return call.kind == engine::HapticCall::Kind::Preset &&
                   call.preset == engine::HapticPreset::Success;
        }));
    }

    // Members are destroyed in reverse order, so the settings outlive the scene that runs on them.
    gametest::TempSettings settings;
    uitest::UiTestScene scene;
    engine::Text* title = nullptr;
    int continued = 0;
};

TEST_F(NewFeaturePromoScreen, AnAdvertisingVisitFillsOverOneSecondWithThePlainTitle) {
    NewFeaturePromoUI* screen = open(featureOf(5, 8), 7);
    scene.frames(1);
    EXPECT_EQ(title->text, "Tunnels");
    EXPECT_TRUE(screen->featureTitle->gameObject().activeSelf());
    scene.seconds(NewFeaturePromoUI::kFillSeconds + 0.1f);
    EXPECT_FLOAT_EQ(screen->rollUpForegroundImage->fillAmount(), 2.f / 3);
    // The celebration comes after a second, so three more seconds would reveal one that was
    // started by mistake.
    scene.seconds(3);
    EXPECT_FALSE(screen->confetti->activeSelf());
    EXPECT_TRUE(screen->rollUpBackgroundImage->gameObject().activeSelf());
    EXPECT_EQ(successVibrations(), 0u);
    EXPECT_EQ(screen->rollUpForegroundImage->gameObject().getComponent<ShakeImageAnimationEffect>(), nullptr);
}

TEST_F(NewFeaturePromoScreen, TheUnlockingVisitCelebratesWithConfettiVibrationAndShake) {
    NewFeaturePromoUI* screen = open(featureOf(5, 8), 8);
    scene.frames(1);
    // The title and confetti are there from the first frame, while the vibration and the hiding of
    // the background wait.
    EXPECT_EQ(title->text, "Tunnels Unlocked!");
    EXPECT_TRUE(screen->confetti->activeSelf());
    // The waits add up to about 0.9, 1.1 and 1.7 s, so the first two lie on either side of the
    // one-second mark.
    scene.seconds(0.9f);
    EXPECT_EQ(successVibrations(), 0u) << "the celebration waits a second";
    scene.seconds(0.2f);
    EXPECT_EQ(successVibrations(), 1u);
    EXPECT_FALSE(screen->rollUpBackgroundImage->gameObject().activeSelf());
    scene.seconds(0.6f);
    EXPECT_FLOAT_EQ(screen->rollUpForegroundImage->fillAmount(), 1);
    auto* shake = screen->rollUpForegroundImage->gameObject().getComponent<ShakeImageAnimationEffect>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->continuous);
    EXPECT_FLOAT_EQ(shake->intensity, 0.3f);
}

TEST_F(NewFeaturePromoScreen, AFeatureFirstUsedWhereItStartsIsReportedAndShowsUnlocked) {
    NewFeaturePromoUI* screen = open(featureOf(5, 5), 6);
    scene.frames(1);
    // The quotes are part of the searched text, so it is the quoted id that must appear.
    EXPECT_EQ(scene.log().count("\"tunnels\""), 1u);
    EXPECT_EQ(title->text, "Tunnels Unlocked!");
    scene.seconds(NewFeaturePromoUI::kFillSeconds + 0.1f);
    EXPECT_FLOAT_EQ(screen->rollUpForegroundImage->fillAmount(), 1);
}

TEST_F(NewFeaturePromoScreen, ContinueActsOnceForADoubleTap) {
    NewFeaturePromoUI* screen = open(featureOf(5, 8), 6);
    scene.frames(1);
    screen->continueButton->press();
    // No frame runs between the presses, so the first one must block the second at once and not at
    // the next update.
    screen->continueButton->press();
    EXPECT_EQ(continued, 1);
}

}  // namespace
