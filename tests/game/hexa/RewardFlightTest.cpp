/*
 * Sends coins and stars from a world position to a counter on the canvas and checks their path,
 * their timing and the counter's pulse on landing; the developer buttons of the coin bar are
 * tested on the same setup. A spawn fills arcPoint and starts the flight, and the tests then let
 * game time run to look at chosen moments. Start and counter share one height and lie 300 units
 * apart, so the shape of the arc can be checked against plain numbers.
 */
#include "game/hexa/RewardFlight.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/hexa/CoinView.h"
#include "game/hexa/FlyingStarRoot.h"
#include "game/hexa/LivesManager.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

// A coin-and-lives bar on a screen-space canvas, its counter at the same height as the coins' start.
class RewardFlightTest : public hexatest::HexaBoardTest {
  protected:
    void SetUp() override {
        HexaBoardTest::SetUp();
        // Has to come before the start point is worked out below, because that projection goes
        // through this camera.
        camera->transform().setPosition({0, 0, -10});
        engine::GameObject* canvas = engine::GameObject::create("UI");
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* bar = engine::GameObject::create("CoinView", &canvas->transform());
        engine::RectTransform::of(*bar);
        coins = bar->addComponent<Hexa::CoinView>();
        // Stays inactive because it is only a pattern for the flying coins; the star test uses it
        // as well.
        engine::GameObject* source = engine::GameObject::createInactive("CoinTemplate");
        engine::RectTransform::of(*source);
        source->addComponent<engine::Image>();
        coins->coinTemplate = source;
        engine::GameObject* counter = engine::GameObject::create("Counter", &bar->transform());
        coins->targetRoot = &engine::RectTransform::of(*counter);
        // The same transform is flight target and pulsing image, so the pulse test reads the
        // counter's own scale.
        coins->coinImage = coins->targetRoot;
        coins->coinTxt = engine::GameObject::create("Coins", &bar->transform())->addComponent<engine::Text>();
        coins->developerButtons = engine::GameObject::create("Developer", &bar->transform());
        game->loadGame();
        coins->initView();
        // The counter at the height the coins start from, 300 units to the right.
        const engine::Vector3 start =
            Hexa::RewardFlight::worldToCanvasPosition(*camera, spawn - camera->transform().forward());
        // The start was projected from a point one unit in front of the spawn position, on the
        // camera's side.
        counter->transform().setPosition({start.x + 300, start.y, 0});
    }
    engine::Vector3 spawn{0, 0, 0};
    Hexa::CoinView* coins = nullptr;
};

TEST_F(RewardFlightTest, ASecondSpawnWhileTheThirdCoinFliesIsIgnored) {
    coins->spawnCoin(spawn);
    ASSERT_EQ(coins->arcPoint.size(), 20u);
    EXPECT_TRUE(coins->coinObj3->gameObject().activeSelf());
    runSeconds(0.5f);
    const engine::Vector3 flying = coins->coinObj3->transform().localPosition();
    // A spawn that was not ignored would put the third coin back at the first arc point, which the
    // check after the short run would catch.
    coins->spawnCoin({5, 5, 0});
    runSeconds(0.01f);
    EXPECT_NE(coins->coinObj3->transform().localPosition(), coins->arcPoint.front());
    EXPECT_NE(coins->coinObj3->transform().localPosition(), flying);  // still on its first flight
    runSeconds(0.6f);
    EXPECT_FALSE(coins->coinObj1->gameObject().activeSelf());
    EXPECT_FALSE(coins->coinObj3->gameObject().activeSelf());
}

TEST_F(RewardFlightTest, AtOneHeightTheCoinsDipInTheFirstHalfAndRiseInTheSecond) {
    coins->spawnCoin(spawn);
    const auto& arc = coins->arcPoint;
    // The checks below split the arc at point 10 and read points 9 and 10, so they need all
    // twenty.
    ASSERT_EQ(arc.size(), 20u);
    const float level = arc.front().y;
    const auto [lowFirst, highFirst] =
        std::minmax_element(arc.begin(), arc.begin() + 10, [](auto a, auto b) { return a.y < b.y; });
    const auto [lowSecond, highSecond] =
        std::minmax_element(arc.begin() + 10, arc.end(), [](auto a, auto b) { return a.y < b.y; });
    // The dip is about 100 units deep. The arc is a row of samples that may miss the lowest point,
    // so anything from 90 to 100 below the start passes; the rise is checked the same way.
    EXPECT_LT(lowFirst->y, level - 90);
    EXPECT_GE(lowFirst->y, level - 100.01f);
    EXPECT_LE(highFirst->y, level + 1e-3f);
    EXPECT_GT(highSecond->y, level + 90);
    EXPECT_LE(highSecond->y, level + 100.01f);
    EXPECT_GE(lowSecond->y, level - 1e-3f);
    EXPECT_EQ(arc[9], arc[10]);  // the middle point twice
    EXPECT_NEAR(arc.back().x - arc.front().x, 300, 1e-2);
}

TEST_F(RewardFlightTest, TheCounterPulsesWhenTheCoinsLand) {
    coins->spawnCoin(spawn);
    // Samples the scale three times: still 1 at 0.7 seconds, enlarged at 1.0 and back to 1 at 1.5.
    runSeconds(0.7f);
    EXPECT_FLOAT_EQ(coins->coinImage->transform().localScale().x, 1);
    runSeconds(0.3f);
    EXPECT_GT(coins->coinImage->transform().localScale().x, 1.1f);
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(coins->coinImage->transform().localScale().x, 1);
}

TEST_F(RewardFlightTest, TheDeveloperButtonsActOnlyInADeveloperBuild) {
    auto* lives = engine::GameObject::create("Lives")->addComponent<Hexa::LivesManager>();
    game->livesManager = lives;
    // In a normal build the press must change nothing, so all 5 lives remain.
    coins->onButtonConsumePressed();
    EXPECT_EQ(lives->lives, 5);
    EXPECT_FALSE(coins->developerButtons->activeSelf());
    engine::Application::setDeveloperBuild(true);
    // The build flag alone does not show the buttons; initView() has to run again to pick it up.
    coins->initView();
    EXPECT_TRUE(coins->developerButtons->activeSelf());
    coins->onButtonConsumePressed();
    EXPECT_EQ(lives->lives, 4);
    EXPECT_TRUE(log.contains("A life was consumed and the player can continue!"));
    coins->onButtonIncreaseMaxPressed();
    EXPECT_TRUE(log.contains("Max lives is now 6"));
    // The flag is shared by the whole process, so it is put back for the tests that follow.
    engine::Application::reset();
}

TEST_F(RewardFlightTest, TheStarsAreMadeOnceAndFlyToTheGoalCounter) {
    engine::GameObject* root =
        engine::GameObject::create("Stars", &coins->transform().parent()->gameObject().transform());
    engine::RectTransform::of(*root);
    auto* stars = root->addComponent<Hexa::FlyingStarRoot>();
    stars->starTemplate = coins->coinTemplate;
    stars->targetRoot = coins->targetRoot;
    // The stars are created once the component has had a frame, so this comes before the first
    // spawn.
    step();
    ASSERT_NE(stars->starObj1.get(), nullptr);
    const auto* first = stars->starObj1.get();
    stars->spawnStar(spawn);
    EXPECT_TRUE(stars->starObj3->gameObject().activeSelf());
    runSeconds(1.3f);
    EXPECT_FALSE(stars->starObj3->gameObject().activeSelf());
    EXPECT_NEAR(stars->starObj1->transform().localPosition().x, stars->arcPoint.back().x, 1e-2);
    // A second spawn must reuse the same star objects, hence the comparison of pointers.
    stars->spawnStar(spawn);
    EXPECT_EQ(stars->starObj1.get(), first);
}

}  // namespace
