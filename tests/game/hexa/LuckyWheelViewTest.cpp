/*
 * Checks the lucky wheel from its shuffled deal of segments to the prizes paid. The counter of
 * wins decides whether the view opens; opening deals an order of six segments, and each spin takes
 * the next one, first for free and then for an ad. The tests call the spin methods directly, so a
 * refusal must come from the view's own state and not from a hidden button. Time passes only in
 * the frames that the tests run.
 */
#include "game/hexa/LuckyWheelView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "game/hexa/LuckyWheelRules.h"
#include "tests/game/hexa/HexaRewardsFixture.h"

namespace {

// 600 deals over 6 segments put each one first about 100 times. The spread is about 9, so the
// bounds of 60 and 140 lie more than four spreads away, and the fixed seed makes the result
// repeatable.
TEST(LuckyWheelRulesTest, EachDealHoldsEverySegmentOnce) {
    engine::Random random(3);
    std::vector<int> firsts(Hexa::kWheelSegments, 0);
    for (int deal = 0; deal < 600; ++deal) {
        std::vector<int> order = Hexa::dealWheelSegments(random);
        // Read before the sort below, which destroys the dealt order. The sorted list must equal 0
        // to 5, so no segment is missing or doubled.
        ++firsts[size_t(order.front())];
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
    // The first spin lands on each segment with equal chance: 100 expected each.
    for (int count : firsts) {
        EXPECT_GT(count, 60);
        EXPECT_LT(count, 140);
    }
}

class LuckyWheelViewTest : public hexatest::HexaRewardsTest {
  protected:
    // Builds the view by hand in place of a loaded scene. The canvas starts at alpha 0 so that a
    // refused opening can be seen by its staying 0, and the seed is fixed so that each run gets
    // the same deal. The highlights are added in segment order, because tests look them up by
    // segment number.
    void SetUp() override {
        HexaRewardsTest::SetUp();
        engine::GameObject* viewObject = engine::GameObject::create("LuckyWheel");
        wheel = viewObject->addComponent<Hexa::LuckyWheelView>();
        wheel->canvasGroup = viewObject->addComponent<engine::CanvasGroup>();
        wheel->canvasGroup->alpha = 0;
        wheel->random = engine::Random(11);
        engine::GameObject* root = engine::GameObject::create("Wheel", &viewObject->transform());
        wheel->rootItemTrans = root->addComponent<engine::RectTransform>();
        wheel->resultObject = child("Result");
        wheel->rewardValueTxt = child("Amount")->addComponent<engine::Text>();
        wheel->rewardIcon = child("Icon")->addComponent<engine::Image>();
        for (int i = 0; i < Hexa::kWheelSegments; ++i)
            wheel->selectObjList.emplace_back(child("Highlight" + std::to_string(i)));
        wheel->freeBtn = child("Free");
        wheel->adsBtn = child("Ads");
        wheel->closeBtn = child("Close");
        wheel->closeTextBtn = child("CloseText");
        wheel->onSpin.addListener([this] { ++spins; });
    }
    engine::GameObject* child(const std::string& name) const {
        return engine::GameObject::create(name, &wheel->transform());
    }
    // The short run after showView() lets the view reach its full alpha before a test reads it.
    void open() {
        wheel->initView();
        wheel->showView();
        runSeconds(0.2f);
    }
    static bool shown(const engine::Handle<engine::GameObject>& object) { return object->activeSelf(); }
    float wheelAngle() const { return wheel->rootItemTrans->transform().localEulerAngles().z; }
    // The turn from b to a, in (-180, 180].
    static float angleBetween(float a, float b) {
        // Angles that differ by whole turns must compare as equal, since the wheel's angle is read
        // wrapped while the targets lie beyond 2160. For a = 10 and b = 350 the remainder is -340,
        // which becomes 20.
        const float d = std::fmod(a - b, 360.f);
        return d > 180 ? d - 360 : (d <= -180 ? d + 360 : d);
    }
    // Seconds of the current spin that have already been run; set back to 0 after each spin.
    float wheelClock = 0;

    Hexa::LuckyWheelView* wheel = nullptr;
    int spins = 0;
};

// Covers 1 to 4 wins and then the limit of 5. freeSpin() is called on the closed view too, as it
// has to check the counter itself.
TEST_F(LuckyWheelViewTest, TheWheelNeitherOpensNorSpinsBelowFiveWins) {
    for (int wins = 1; wins < 5; ++wins) {
        game->currentLuckyWheel = wins;
        open();
        EXPECT_FALSE(wheel->isShow) << wins;
        EXPECT_EQ(wheel->canvasGroup->alpha, 0);
        wheel->freeSpin();
        EXPECT_FALSE(wheel->isSpinning());
        EXPECT_EQ(spins, 0);
    }
    game->currentLuckyWheel = 5;
    open();
    EXPECT_TRUE(wheel->isShow);
    EXPECT_EQ(wheel->canvasGroup->alpha, 1);
}

TEST_F(LuckyWheelViewTest, AnOpeningDealsSixSpinsWithOnlyTheFreeSpinAndCloseTextOffered) {
    game->currentLuckyWheel = 5;
    open();
    EXPECT_EQ(wheel->spinCount, 6);
    EXPECT_EQ(wheel->rewardIndexList.size(), 6u);
    EXPECT_TRUE(shown(wheel->freeBtn));
    EXPECT_TRUE(shown(wheel->closeTextBtn));
    EXPECT_FALSE(shown(wheel->adsBtn));
    EXPECT_FALSE(shown(wheel->closeBtn));
    EXPECT_FALSE(shown(wheel->resultObject));
    for (const auto& highlight : wheel->selectObjList)
        EXPECT_FALSE(shown(highlight));
    wheel->watchAdsSpin();  // no ad spin before the free one
    step(2);
    EXPECT_FALSE(wheel->isSpinning());
}

TEST_F(LuckyWheelViewTest, TheFreeSpinResetsTheCounterAndOffersTheAdSpin) {
    game->currentLuckyWheel = 5;
    open();
    // Noted before the spin: the front of the deal is the segment that the first spin must land
    // on.
    const int first = wheel->rewardIndexList.front();
    wheel->freeSpin();
    EXPECT_EQ(game->currentLuckyWheel, 1);
    // The first check reads the open store and the next one the disk, so a value that was set but
    // not flushed would fail there.
    EXPECT_EQ(settings.store().getInt("CurrentLuckyWheel"), 1);
    EXPECT_EQ(onDisk("CurrentLuckyWheel"), 1) << "saved at once";
    EXPECT_EQ(wheel->spinCount, 5);
    EXPECT_EQ(spins, 1);
    EXPECT_FALSE(shown(wheel->freeBtn));
    EXPECT_FALSE(shown(wheel->closeTextBtn));
    wheel->freeSpin();  // the counter is 1 now: no second free spin
    EXPECT_EQ(spins, 1);
    // Just past the 5 s of a spin; the result, the highlight and the next buttons belong to its
    // end.
    runSeconds(5.1f);
    EXPECT_EQ(wheel->randomRound, first);
    EXPECT_TRUE(shown(wheel->resultObject));
    EXPECT_TRUE(shown(wheel->selectObjList[size_t(first)]));
    EXPECT_TRUE(shown(wheel->adsBtn));
    EXPECT_TRUE(shown(wheel->closeTextBtn));
    EXPECT_FALSE(shown(wheel->closeBtn));
    EXPECT_FALSE(shown(wheel->freeBtn));
}

// No ad is ready and noRvs is not switched on here, so the request must leave the deal untouched:
// five spins stay and the listener is not called again.
TEST_F(LuckyWheelViewTest, WithoutAReadyAdTheAdSpinShowsTheBubbleAndDoesNotTurn) {
    game->currentLuckyWheel = 5;
    open();
    wheel->freeSpin();
    runSeconds(5.1f);
    wheel->watchAdsSpin();
    step(3);
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(wheel->spinCount, 5);
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(bubblesAt(*wheel->adsBtn), 1);
}

TEST_F(LuckyWheelViewTest, SixSpinsOfAnOpeningLandOnceOnEverySegmentAndPayItsPrize) {
    flags->noRvs.setEnabled(true);
    game->currentLuckyWheel = 5;
    open();
    // A copy, so the expected order does not depend on what the spins do to the view's own list.
    const std::vector<int> deal = wheel->rewardIndexList;
    struct Prize {
        int coins, hammers, moves, shuffles;
        const char* text;
    };
    // Indexed by segment number, not by the order of the spins.
    const Prize prizes[] = {{0, 1, 0, 0, "+1"},   {20, 0, 0, 0, "+20"}, {0, 0, 1, 0, "+1"},
                            {10, 0, 0, 0, "+10"}, {0, 0, 0, 1, "+1"},   {5, 0, 0, 0, "+5"}};
    for (int k = 0; k < 6; ++k) {
        // Balances before the spin. Only the differences are compared later, so neither the
        // starting amounts nor earlier prizes matter.
        const int coins = game->coinValue, hammers = game->hammerBoosterValue;
        const int moves = game->moveBoosterValue, shuffles = game->shuffleBoosterValue;
        // The curve starts where the last spin stopped. After segment 2 the wheel stands at 2280,
        // read as 120, and a next spin to segment 3 runs from there to 2340, which reads as 180.
        const float from = wheelAngle();
        if (k == 0) {
            wheel->freeSpin();
        } else {
            wheel->watchAdsSpin();
            step();  // the ad rewards on the next frame
        }
        ASSERT_TRUE(wheel->isSpinning()) << k;
        const int segment = deal[size_t(k)];
        EXPECT_EQ(wheel->randomRound, segment);
        // Six turns and the segment in 5 s, in-out-exponential: slow at a fifth, nearly there at four.
        const float target = 2160.f + 60.f * float(segment);
        const float lead = k == 0 ? 0 : 1.f / 64.f;  // the ad spin started a frame later
        for (const float at : {0.2f, 0.8f}) {
            // Runs only the time still missing to each checkpoint: 1 s to the first and 3 s more
            // to the second. The lead drops out of the second step because wheelClock already
            // contains it.
            runSeconds(at * Hexa::kWheelSpinSeconds - lead - wheelClock);
            wheelClock = at * Hexa::kWheelSpinSeconds - lead;
            const float eased = engine::easedValue(engine::Ease::InOutExpo, from, target, at);
            EXPECT_NEAR(angleBetween(wheelAngle(), eased), 0.f, 2.f) << k << " at " << at;
        }
        // 4 s have passed, so this takes the wheel a little beyond the end at 5 s.
        runSeconds(1.1f);
        wheelClock = 0;
        EXPECT_FALSE(wheel->isSpinning());
        EXPECT_NEAR(angleBetween(wheelAngle(), target), 0.f, 0.01f) << k;
        const Prize& p = prizes[segment];
        EXPECT_EQ(game->coinValue - coins, p.coins) << segment;
        EXPECT_EQ(game->hammerBoosterValue - hammers, p.hammers) << segment;
        EXPECT_EQ(game->moveBoosterValue - moves, p.moves) << segment;
        EXPECT_EQ(game->shuffleBoosterValue - shuffles, p.shuffles) << segment;
        EXPECT_EQ(wheel->rewardValueTxt->text, p.text);
        EXPECT_EQ(wheel->spinCount, 5 - k);
    }
    EXPECT_EQ(spins, 6);
    // With all six spins used there is no ad left to offer, so the plain close button replaces the
    // close text.
    EXPECT_FALSE(shown(wheel->adsBtn));
    EXPECT_FALSE(shown(wheel->closeTextBtn));
    EXPECT_TRUE(shown(wheel->closeBtn));
    wheel->watchAdsSpin();  // the deal is spent
    step(2);
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(spins, 6);
}

}  // namespace
