/*
 * Checks the level's progress bar: the star marks that turn gold, the continue button they unlock,
 * and the stars and coin burst granted on a press. A test calls makeBar, sets the provider's value
 * and runs a frame, in which the bar reads the value and updates its marks. Gold marks hold a
 * counted flag, and the button appears once that flag has been held for the show delay. Pressing
 * it hides the bar and pays the stars into the StarManager a little later.
 */
#include "game/ui/RagdollProgressBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_image.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/LevelDefinition.h"
#include "game/core/ProgressProvider.h"
#include "game/core/StarManager.h"
#include "game/core/StarPanel.h"
#include "game/guidepoints/AndProgressProvider.h"
#include "game/ui/LoadingAnimation.h"
#include "game/ui/RagdollProgressBarStar.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

// The test sets value directly and the bar picks it up when a frame runs.
class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    float value = 0;
    float getProgress() override { return value; }
    void initialize() override {}
};

constexpr const char* kStarsAsset = "progress/stars";

// A level numbered 7 under the game manager, and on the HUD canvas a bar 300 wide with a star mark for each
// threshold, its continue button (hidden), loading animation, coin burst and the star panel.
class RagdollProgressBarTest : public ::testing::Test {
  protected:
    RagdollProgressBarTest() {
        // The star count is a PersistedInt asset, so it has to be written as content before the
        // StarManager's reference to it can resolve.
        content.write(kStarsAsset, R"({"type": "PersistedInt", "fields": {"key": "Stars"}})");
        auto* stars = engine::GameObject::create("Stars")->addComponent<StarManager>();
        stars->starCount = engine::AssetRef<PersistedInt>(std::string(kStarsAsset));
        starManager = stars;
        auto* game = engine::GameObject::create("GameManager")->addComponent<GameManager>();
        // The level is handed over below, so the manager must not load one of its own.
        game->loadLevelOnStart = false;
        definition = std::make_unique<LevelDefinition>();
        definition->playableGlobalLevelIndex = 7;
        Level* level = engine::GameObject::create("Level")->addComponent<Level>();
        level->setLevelDefinition(definition.get());
        game->level = level;
        canvas = &scene.canvas("Hud");
        starPanel = uitest::child(*canvas, "StarPanel").addComponent<StarPanel>();
        provider = providerNamed("Provider");
    }
    FixedProgress* providerNamed(const char* name) {
        return engine::GameObject::create(name)->addComponent<FixedProgress>();
    }
    // Builds the whole bar while it is inactive, then activates it and runs one frame, so it wakes
    // with its fields set. The bar and emitter members point to the latest one built, so a test
    // that calls this twice has to destroy the earlier pair itself.
    RagdollProgressBar& makeBar(std::vector<float> thresholds) {
        engine::GameObject* object =
            engine::GameObject::createInactive("RagdollProgressBar", &canvas->transform());
        engine::RectTransform::of(*object).setSizeDelta({300, 40});
        bar = object->addComponent<RagdollProgressBar>();
        bar->progressSlider = &uitest::image(*object, "Fill");
        bar->levelText = uitest::child(*object, "Level").addComponent<engine::Text>();
        for (float threshold : thresholds) {
            engine::GameObject& mark = uitest::child(*object, "Star");
            auto* star = mark.addComponent<RagdollProgressBarStar>();
            star->requiredProgress = threshold;
            star->star = &uitest::image(mark, "Icon");
            bar->lines.emplace_back(star);
        }
        engine::GameObject& button = uitest::child(*object, "ContinueButton");
        bar->continueButton = button.addComponent<engine::Button>();
        button.setActive(false);
        bar->loadingAnimation = uitest::child(*object, "Loading").addComponent<LoadingAnimation>();
        engine::GameObject& burst = uitest::child(*canvas, "CoinBurst");
        burst.setActive(false);
        emitter = burst.addComponent<engine::UIParticleImage>();
        // Neither playing on enable nor bursting, the emitter stays quiet until the bar starts it,
        // so isPlaying and emissionRate show what the bar did.
        emitter->playOnEnable = false;
        emitter->burstCount = 0;
        bar->particleImage = emitter;
        bar->starPanel = starPanel;
        bar->progressProvider = provider;
        object->setActive(true);
        scene.frames(1);
        return *bar;
    }
    // Gold marks, in bar order.
    std::vector<bool> gold() const {
        std::vector<bool> out;
        for (const auto& mark : bar->lines)
            out.push_back(mark.get()->isAchieved());
        return out;
    }
    bool buttonShown() const { return bar->continueButton.get()->gameObject().activeSelf(); }

    // Content and settings come before the scene, so they are in place when it is built and are
    // destroyed after it.
    gametest::TempContent content;
    gametest::TempSettings settings;
    uitest::UiTestScene scene;
    std::unique_ptr<LevelDefinition> definition;
    engine::GameObject* canvas = nullptr;
    StarManager* starManager = nullptr;
    StarPanel* starPanel = nullptr;
    FixedProgress* provider = nullptr;
    RagdollProgressBar* bar = nullptr;
    engine::UIParticleImage* emitter = nullptr;
};

TEST_F(RagdollProgressBarTest,
       AStarIsGoldOnlyWhileTheValueIsAboveItsThresholdAndHoldsTheButtonFlagMeanwhile) {
    makeBar({0.3f, 0.6f, 0.9f});
    struct Case {
        float value;
        std::vector<bool> gold;
        int holds;
    };
    // The cases run in order on one bar, so each also tests the step from the value before it:
    // 0.61 to 1 adds a hold, 1 to 0.7 gives one back.
    const Case cases[] = {
        {0.6f, {true, false, false}, 1},  // 0.6 is not above 0.6
        {0.61f, {true, true, false}, 2},  {1.0f, {true, true, true}, 3}, {0.7f, {true, true, false}, 2},
        {0.5f, {true, false, false}, 1},  // falling back greys the 0.6 star and gives its hold back
        {0.0f, {false, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        provider->value = c.value;
        scene.frames(1);
        EXPECT_FLOAT_EQ(bar->progressSlider.get()->fillAmount(), c.value) << "the value drawn as it is";
        EXPECT_EQ(gold(), c.gold);
        // A mark holds the flag once for as long as it is gold, not once a frame; a count that
        // grew with the frames would never return to 0.
        EXPECT_EQ(bar->continueButtonCountedFlag().getCount(), c.holds);
        EXPECT_EQ(bar->canCompleteWithFullStars(), c.holds == 3);
    }
    // The bar is 300 wide, and 0.6 * 300 = 180.
    EXPECT_NEAR(engine::RectTransform::of(bar->lines[1].get()->gameObject()).anchoredPosition().x, 180, 1e-3f)
        << "the mark sits where the fill reaches its threshold";
}

TEST_F(RagdollProgressBarTest, MergedProvidersShareOneCompositeUnderTheFirstAndNoneClosesTheBar) {
    makeBar({0.3f, 0.6f, 0.9f});
    EXPECT_EQ(bar->levelText.get()->text, "LEVEL 7");
    FixedProgress* second = providerNamed("Second");
    FixedProgress* third = providerNamed("Third");
    bar->setProgressProvider(second, true);
    // The first merge swaps the single provider for a composite that holds both, on a new object
    // under the first provider's.
    auto* combined = dynamic_cast<AndProgressProvider*>(bar->progressProvider.get());
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->gameObject().name(), "AndProgressProvider");
    EXPECT_EQ(combined->transform().parent(), &provider->transform());
    bar->setProgressProvider(third, true);
    EXPECT_EQ(bar->progressProvider.get(), combined) << "a third merge adds to the composite";
    EXPECT_EQ(combined->providers.size(), 3u);
    EXPECT_EQ(provider->transform().childCount(), 1u);
    EXPECT_TRUE(bar->gameObject().activeSelf());

    provider->value = 1;
    bar->setProgressProvider(nullptr, false);
    // With the provider cleared the value is given directly, so that there are three gold stars
    // for the next call to reset.
    bar->setProgress(1);
    ASSERT_EQ(bar->getAchievedStarCount(), 3);
    bar->setProgressProvider(nullptr, true);
    EXPECT_FALSE(bar->progressProvider.get());
    EXPECT_EQ(bar->getAchievedStarCount(), 0) << "the stars are reset";
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "and the bar hidden";
}

TEST_F(RagdollProgressBarTest, TheShowDelayHoldsFor25SecondsThenShrinksToOneSecondAndSaysSoOnce) {
    makeBar({0.3f, 0.6f, 0.9f});
    bar->setContinueButtonShowDelay(5);
    scene.seconds(24.9f);
    EXPECT_FLOAT_EQ(bar->continueButtonShowDelay, 5);
    // From 25 s to 75 s the delay falls from 5 to 3, which is 0.04 for each second. At that rate
    // the whole drop of 4 takes 100 s and ends at 125 s, just before the check at 126 s.
    scene.seconds(50.1f);  // 75 s: 50 s of shrinking
    EXPECT_NEAR(bar->continueButtonShowDelay, 3, 0.01f);
    EXPECT_EQ(scene.log().count("Fully reduced continue  button delay"), 0u);
    scene.seconds(51);  // 126 s
    // Bounded on both sides: the delay has come down to one second and does not go on shrinking
    // below it.
    EXPECT_LE(bar->continueButtonShowDelay, 1);
    EXPECT_GT(bar->continueButtonShowDelay, 0.99f);
    scene.seconds(5);
    // Five seconds after the end the line is still there once. Its double space is part of the
    // logged text and has to match.
    EXPECT_EQ(scene.log().count("Fully reduced continue  button delay"), 1u);
}

TEST_F(RagdollProgressBarTest, TheContinueButtonAppearsOnceTheFlagHasBeenHeldForTheDelayInUnscaledTime) {
    makeBar({0.3f, 0.6f, 0.9f});
    bar->continueButtonShowDelay = 2;
    engine::Time::setTimeScale(0.25f);
    // 0.4 passes the 0.3 mark alone, and one gold star is enough to start the wait.
    provider->value = 0.4f;
    scene.frames(1);
    EXPECT_TRUE(bar->loadingAnimation.get()->gameObject().activeSelf());
    scene.seconds(1.9f);
    EXPECT_FALSE(buttonShown());
    scene.seconds(0.2f);
    EXPECT_TRUE(buttonShown()) << "2 s of unscaled time, though only half a second of game time";
    EXPECT_FALSE(bar->loadingAnimation.get()->gameObject().activeSelf());
    // One star of three is enough for canComplete, whereas canCompleteWithFullStars needs all of
    // them.
    EXPECT_TRUE(bar->canComplete());
    // No star left gold: the button goes at once.
    provider->value = 0;
    scene.frames(1);
    EXPECT_FALSE(buttonShown());
    // While canShowButton is off the button waits.
    bar->canShowButton = false;
    provider->value = 1;
    // Longer than the delay of 2 s, so canShowButton is all that still holds the button back. Once
    // it is set the button shows in the next frame, because the time already waited counts.
    scene.seconds(3);
    EXPECT_FALSE(buttonShown());
    bar->canShowButton = true;
    scene.frames(1);
    EXPECT_TRUE(buttonShown());
    // The time scale is global, so it is put back for the tests that follow. The checks above are
    // all EXPECTs, so a failing one does not skip this line.
    engine::Time::setTimeScale(1);
}

TEST_F(RagdollProgressBarTest,
       APressGrantsEachGoldStarHalfToThreeQuartersOfASecondLaterWithABurstAtThreeCoinsAStar) {
    makeBar({0.3f, 0.6f, 0.9f});
    // Above 0.3 and 0.6 but not 0.9, which makes two gold stars and, at three coins a star, an
    // emission rate of 6.
    provider->value = 0.7f;
    scene.frames(1);
    ASSERT_EQ(bar->getAchievedStarCount(), 2);
    bar->handleContinueButtonClicked();
    EXPECT_FLOAT_EQ(emitter->emissionRate, 6);
    EXPECT_TRUE(emitter->isPlaying());
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(bar->continueButtonCountedFlag().getCount(), 0) << "every star gave its hold back";
    // The bar object is already inactive, so the grants have to go on without it. At 0.49 s none
    // has arrived, at 0.76 s both have.
    scene.seconds(0.49f);
    EXPECT_EQ(starManager->getStarCount(), 0);
    scene.seconds(0.27f);
    EXPECT_EQ(starManager->getStarCount(), 2);
}

TEST_F(RagdollProgressBarTest, ABarWithOneMarkOrNoneGrantsWithTheBurstBelowItsLastMarkOrItself) {
    // Both rounds build their bar in the same scene: first with one mark, then with none.
    for (const std::vector<float>& marks : {std::vector<float>{0.5f}, std::vector<float>{}}) {
        SCOPED_TRACE(marks.size());
        makeBar(marks);
        provider->value = 1;
        scene.frames(1);
        // The burst is placed relative to the last mark, or to the bar itself when there are no
        // marks.
        const engine::Transform& anchor = marks.empty() ? bar->transform() : bar->lines[0].get()->transform();
        // Called directly instead of through the button, so the show delay plays no part here.
        bar->grantStars();
        EXPECT_FLOAT_EQ(emitter->emissionRate, marks.empty() ? 0.f : 3.f);
        // Anchor minus emitter, so a positive y means that the burst lies lower than the anchor.
        const engine::Vector3 drop = anchor.position() - emitter->transform().position();
        EXPECT_NEAR(drop.x, 0, 1e-3f);
        EXPECT_GT(drop.y, 0) << "below the mark";
        engine::destroy(&bar->gameObject());
        // The burst is a child of the canvas, not of the bar, and would outlive it. The frame
        // after this lets both go before the next round builds its own.
        engine::destroy(&emitter->gameObject());
        scene.frames(1);
    }
}

}  // namespace
