/*
 * Plays the level-complete screen with its two reward multipliers, a bar with a sliding needle and
 * a dial with a turning one. A test finishes a level on a screen made by one of the builders,
 * stops the needle's tween, puts the needle in a known place and runs a frame, in which the
 * multiplier works out its zone and labels. Claims are then followed through the payment, the
 * locked input and the single move to the next level. The tween has to be stopped first, or it
 * would carry the needle off again.
 */
#include "game/ui/rewards/CurrencyMultiplier.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/FeatureFlags.h"
#include "game/services/AdManager.h"
#include "game/services/CurrencyManager.h"
#include "game/services/KestraneManagedAds.h"
#include "game/ui/UITransition.h"
#include "game/ui/rewards/RoundCurrencyMultiplier.h"
#include "tests/game/support/RoadScene.h"

namespace {

using engine::GameObject;
using gametest::RoadScene;

// Counts its plays instead of sounding.
class CountingClink : public PlaySoundModel {
    PP_TYPE_INLINE(CountingClink, PlaySoundModel)
  public:
    // Grows by one per call, so tests compare it with an earlier reading and need no sound to be
    // played.
    int plays = 0;
    void playSound() override { ++plays; }
};

GameObject& rectChild(GameObject& parent, const std::string& name) {
    GameObject* object = GameObject::create(name, &parent.transform());
    engine::RectTransform::of(*object);
    return *object;
}

engine::Button* buttonWithLabel(GameObject& parent, const std::string& name) {
    GameObject& button = rectChild(parent, name);
    // The builders hand over only the button; the texts that the tests read from the multiplier
    // are not assigned by them.
    rectChild(button, "Label").addComponent<engine::Text>();
    return button.addComponent<engine::Button>();
}

// The level-complete screen holding the bar (400 wide: the needle sweeps to +-180) or the dial.
void buildBarScreen(GameObject& root) {
    root.addComponent<LevelCompleteUI>();
    GameObject& bar = rectChild(root, "Multiplier");
    engine::RectTransform::of(bar).setSizeDelta({400, 80});
    auto* multiplier = bar.addComponent<CurrencyMultiplier>();
    multiplier->arrow = &engine::RectTransform::of(rectChild(bar, "Needle"));
    multiplier->claimButton = buttonWithLabel(bar, "Claim");
    multiplier->noThanksButton = buttonWithLabel(bar, "NoThanks");
    multiplier->clinkSound = bar.addComponent<CountingClink>();
}

void buildDialScreen(GameObject& root) {
    root.addComponent<LevelCompleteUI>();
    GameObject& dial = rectChild(root, "Dial");
    auto* multiplier = dial.addComponent<RoundCurrencyMultiplier>();
    multiplier->arrow = &engine::RectTransform::of(rectChild(dial, "Needle"));
    multiplier->claimButton = buttonWithLabel(dial, "Claim");
    multiplier->noThanksButton = buttonWithLabel(dial, "NoThanks");
    // Limits in degrees to either side of 0: below 15 pays 5x, below 30 4x, below 45 3x and
    // anything further out 2x.
    multiplier->rotationPoints = {15, 30, 45, 60};
    multiplier->clinkSound = dial.addComponent<CountingClink>();
    GameObject& panel = rectChild(root, "CurrencyPanel");
    multiplier->currencyPanel = panel.addComponent<CurrencyPanel>();
    multiplier->currencyPanel->text = rectChild(panel, "Count").addComponent<engine::Text>();
    GameObject& coin = rectChild(root, "Coin");
    coin.addComponent<engine::Image>();
    // Only a template for the flying coins, so it stays hidden itself.
    coin.setActive(false);
    multiplier->currencyAnimation = root.addComponent<CurrencyAnimation>();
    multiplier->currencyAnimation->currencyEffectImage = &engine::RectTransform::of(coin);
}

class MultiplierTest : public ::testing::Test {
  protected:
    void SetUp() override {
        flags = scene.managerObject->addComponent<FeatureFlags>();
        // Starts each test with the on/off flags cleared; a test then turns on what it needs.
        // Values of another type fail the cast and are left alone.
        for (FeatureValue* value : flags->flags)
            if (auto* flag = dynamic_cast<FeatureFlag*>(value)) flag->setEnabled(false);
        GameObject* services = GameObject::create("Services");
        currency = services->addComponent<CurrencyManager>();
        auto* ads = services->addComponent<AdManager>();
        ads->managedAds = services->addComponent<KestraneManagedAds>();
        // An empty object is enough for the feedback that the ad manager refers to by this path.
        // The registration is global and outlives the scene, so TearDown() takes it back.
        engine::Resources::registerTemplateFactory(kBubble, [](GameObject&) {});
        ads->adNotReadyFeedback = engine::AssetRef<GameObject>(std::string(kBubble));
    }
    void TearDown() override { engine::Resources::unregisterTemplateFactory(kBubble); }

    // Completes the loaded level on the given screen; runs until the screen has started.
    LevelCompleteUI* complete(const std::string& screenPath) {
        // Must be in place before the level is finished, since finishing it opens the screen named
        // here.
        scene.refs->levelCompleteUi = PrefabRefs::Template(screenPath);
        scene.act([&] { scene.loaded()->finishLevelWithSuccess(); });
        scene.frames(2);
        // Null when the screen that opened is of another type.
        return dynamic_cast<LevelCompleteUI*>(scene.screen());
    }
    // Claims 4x on the bar and checks that it is paid once and the screen left once. With
    // `intercept` a callback takes the place of the move to the next level, so just one of the two
    // may happen.
    void barGrant(bool intercept) {
        scene.start(1);
        flags->noRvs.setEnabled(true);
        // Brings the balance to 0, so that the count afterwards is the grant itself: 4 x 50 = 200.
        currency->removeCurrency(currency->count);
        LevelCompleteUI* screen = complete(bar.path());
        auto* multiplier = screen->gameObject().getComponentInChildren<CurrencyMultiplier>();
        int intercepted = 0;
        if (intercept) multiplier->interceptAdvancement = [&](LevelCompleteUI*) { ++intercepted; };
        multiplier->stopArrowTween();
        multiplier->arrow->setAnchoredPosition({100, 0});  // 4x
        scene.frames(1);
        scene.seconds(0.6f);  // past the screen's click guard
        scene.act([&] { multiplier->handleClaimMultiplierClick(); });
        EXPECT_FALSE(multiplier->inputEnabled);
        scene.frames(1);  // granted, then closed
        EXPECT_EQ(currency->count, 200);
        scene.act([&] { multiplier->handleClaimMultiplierClick(); });  // ignored now
        // With the frame that granted the reward this comes to one frame less than 1.5 s; the next
        // frame completes it and the screen is left.
        scene.seconds(1.5f - 2 * RoadScene::kFrame);
        // The sum covers both variants: a transition without the interceptor, a call to it
        // otherwise.
        EXPECT_EQ(transitions() + intercepted, 0);
        scene.frames(1);
        EXPECT_EQ(transitions() + intercepted, 1);
        scene.seconds(3);  // the closed video's advance does nothing
        // Only the callback is counted again here, since without it the next level may have
        // started by now and the transition may be gone.
        EXPECT_EQ(intercepted, intercept ? 1 : 0);
        EXPECT_EQ(currency->count, 200);
        // An intercepted advance loads no level, so there is no start to wait for.
        if (!intercept) {
            ASSERT_TRUE(scene.runUntilStarted());
            EXPECT_EQ(scene.storedIndex(), 2);
        }
    }

    int transitions() const { return int(engine::findObjectsOfType<UITransition>().size()); }

    static constexpr const char* kBubble = "tests/multiplier-bubble";
    RoadScene scene;
    FeatureFlags* flags = nullptr;
    CurrencyManager* currency = nullptr;
    gametest::ScopedTemplate bar{"tests/road/complete_bar", &buildBarScreen};
    gametest::ScopedTemplate dial{"tests/road/complete_dial", &buildDialScreen};
};

TEST_F(MultiplierTest, TheBarZonesFollowTheNeedleWithTheirLabelAndOneClinkEach) {
    scene.start(1);
    LevelCompleteUI* screen = complete(bar.path());
    ASSERT_NE(screen, nullptr);
    auto* multiplier = screen->gameObject().getComponentInChildren<CurrencyMultiplier>();
    auto* clink = dynamic_cast<CountingClink*>(multiplier->clinkSound.get());
    multiplier->stopArrowTween();
    struct Case {
        float x;
        int index, multiplier;
        const char* label;
    };
    // The limit of 55 still belongs to the middle zone, 55.1 no longer does. The sides pay alike
    // but have indices of their own: 181 is zone 3, -181 zone 6, both 2x. Labels show the
    // multiplier times 50, such as 3 x 50 = 150.
    const Case cases[] = {{55, 0, 5, "+250"},  {55.1f, 1, 4, "+200"}, {-130, 5, 3, "+150"},
                          {181, 3, 2, "+100"}, {-55, 0, 5, "+250"},   {-181, 6, 2, "+100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const int before = clink->plays;
        // Worked out before the needle moves, because the next frame updates the index. For the
        // first case the answer depends on where the tween had left the needle.
        const bool changes = multiplier->indexForPosition(c.x) != multiplier->currentMulitplierIndex;
        multiplier->arrow->setAnchoredPosition({c.x, 0});
        scene.frames(1);
        EXPECT_EQ(multiplier->currentMulitplierIndex, c.index);
        EXPECT_EQ(multiplier->getCurrentMultiplier(), c.multiplier);
        EXPECT_EQ(multiplier->claimButtonText->text, c.label);
        EXPECT_EQ(clink->plays, before + (changes ? 1 : 0));
        scene.frames(3);  // staying in a zone plays nothing
        EXPECT_EQ(clink->plays, before + (changes ? 1 : 0));
    }
}

TEST_F(MultiplierTest, ABarGrantPaysTheZoneAndTheScreenAdvancesOnce) {
    barGrant(false);
}

TEST_F(MultiplierTest, ABarGrantAdvancesOnceThroughAnInterceptor) {
    barGrant(true);
}

TEST_F(MultiplierTest, TheDialSectorsAndTheirLabels) {
    scene.start(1);
    LevelCompleteUI* screen = complete(dial.path());
    auto* multiplier = screen->gameObject().getComponentInChildren<RoundCurrencyMultiplier>();
    multiplier->arrowTween.kill();
    struct Case {
        float degrees;
        const char* label;
    };
    // Labels are multiples of 75. 350 degrees counts as -10 and lies within 15, so it gives 5 x 75
    // = 375; 300 counts as -60. 59 and 60 both give 150: passing the last limit changes nothing.
    for (const Case c : {Case{20, "300"}, Case{350, "375"}, Case{59, "150"}, Case{60, "150"},
                         Case{300, "150"}, Case{40, "225"}}) {
        SCOPED_TRACE(c.degrees);
        multiplier->arrow->transform().setLocalEulerAngles({0, 0, c.degrees});
        scene.frames(1);
        for (const auto& label : multiplier->claimButtonTexts)
            EXPECT_EQ(label->text, c.label);
    }
}

TEST_F(MultiplierTest, ADialGrantPaysOnceAndTheIndexMovesByOneInAll) {
    scene.start(3);
    flags->noRvs.setEnabled(true);
    LevelCompleteUI* screen = complete(dial.path());
    auto* multiplier = screen->gameObject().getComponentInChildren<RoundCurrencyMultiplier>();
    // Level 3 was finished, so the stored index is already 4 before anything is claimed; it must
    // still be 4 at the very end.
    EXPECT_EQ(scene.storedIndex(), 4);  // the screen moved it; the dial did not again
    EXPECT_FALSE(multiplier->levelIndexIncremented);
    multiplier->arrowTween.kill();
    multiplier->arrow->transform().setLocalEulerAngles({0, 0, 20});  // 4x
    // The claim uses the zone found in a frame, so one has to pass after the needle is turned.
    scene.frames(1);
    scene.act([&] { multiplier->handleClaimMultiplierClick(); });
    scene.frames(1);
    EXPECT_EQ(currency->count, 300);
    EXPECT_FALSE(multiplier->inputEnabled);  // the closed video did not give input back
    // A second claim while input is locked: the balance must stay at 4 x 75 = 300.
    scene.act([&] { multiplier->handleClaimMultiplierClick(); });
    scene.frames(2);
    EXPECT_EQ(currency->count, 300);
    // Together with the three frames run since the claim this ends one frame short of 1.6 s; the
    // two frames after it step across that moment.
    scene.seconds(1.6f - 4 * RoadScene::kFrame);
    EXPECT_EQ(transitions(), 0);
    scene.frames(2);
    EXPECT_EQ(transitions(), 1);
    EXPECT_EQ(multiplier->currencyPanel->text->text, "300");  // counted up from 0 meanwhile
    ASSERT_TRUE(scene.runUntilStarted());
    // Time for a late second payment or index change to show up, now that the next level is
    // running.
    scene.seconds(4);
    EXPECT_EQ(currency->count, 300);
    EXPECT_EQ(scene.storedIndex(), 4);
}

}  // namespace
