// A player's tap on the top weight of the tallest stack a sort level can hold selects that weight: the
// camera keeps such a stack below the HUD's top buttons, and the HUD takes only touches on its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/core/LevelStructureManager.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/game/support/TempSettings.h"

namespace {

// Boots the balance scene, gathers weights of one colour onto a single stack until it is as tall
// as play can make it, then injects a touch at the spot where its top weight is drawn. The touch
// travels through the engine's input path rather than a direct call to the controller, so camera
// framing, HUD hit testing and weight selection are checked together. A parameter set gives the
// level and the screen size in pixels, which is applied between boot and the start of the level.
struct TapCase {
    int level;
    int width, height;
};

// GoogleTest wants unique names made of letters, digits and underscores, so words join the
// numbers: level 6 on 540 by 960 becomes Level6At540x960.
std::string caseName(const ::testing::TestParamInfo<TapCase>& info) {
    return "Level" + std::to_string(info.param.level) + "At" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

class BalanceSortTapTest : public ::testing::TestWithParam<TapCase> {};

// The key of a colour, for counting weights per colour.
std::tuple<float, float, float, float> colorKey(engine::Color c) {
    // The tuple supplies the ordering that std::map needs. Components compare exactly, so two
    // colours differing by the smallest float step count as two.
    return {c.r, c.g, c.b, c.a};
}

TEST_P(BalanceSortTapTest, ATapOnTheTopWeightOfTheTallestStackSelectsIt) {
    const TapCase& param = GetParam();
    gametest::TempSettings settings;
    engine::Engine engine;
    ASSERT_TRUE(apptest::bootFamilyScene(engine, "BalanceScale", false));
    // Has to follow the boot, which sets 540 by 960 itself, and precede replayLevel, so the level
    // starts at the tested size.
    engine::Screen::setSize(param.width, param.height);
    BalanceScale::BalanceGameManager* game = BalanceScale::BalanceGameManager::Instance();
    ASSERT_TRUE(game);
    game->configureSortLevels();
    game->replayLevel(game->levelStructure->getLevel(param.level));
    engine.runSeconds(3, 1.f / 60.f);
    auto* level = dynamic_cast<BalanceScale::BalanceScaleLevel*>(game->level.get());
    ASSERT_TRUE(level);
    ASSERT_TRUE(level->getUi());
    auto* configurator = dynamic_cast<BalanceScale::SortLevelConfigurator*>(level->configurator.get());
    ASSERT_TRUE(configurator);
    BalanceScale::SortScaleController* controller = configurator->sortScaleController.get();
    ASSERT_TRUE(controller);

    // The tallest stack play can build: every weight of the most common colour on top of the tallest
    // stack the level starts with.
    std::vector<BalanceScale::WeightStack*> stacks;
    // Phantom stacks are left out, so they are neither picked as the tallest nor asked to give up
    // weights.
    for (BalanceScale::WeightStack* stack : controller->getWeightStacks())
        if (!stack->isPhantom) stacks.push_back(stack);
    ASSERT_FALSE(stacks.empty());
    BalanceScale::WeightStack* tall = *std::max_element(stacks.begin(), stacks.end(), [](auto* a, auto* b) {
        return a->getWeights().size() < b->getWeights().size();
    });
    std::map<std::tuple<float, float, float, float>, int> perColor;
    for (BalanceScale::WeightStack* stack : stacks)
        for (BalanceScale::Weight* w : stack->getWeights())
            ++perColor[colorKey(w->color)];
    const auto common = std::max_element(perColor.begin(), perColor.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    // Weights of the colour already in the tall stack stay put. With four weights there and three
    // matching ones elsewhere, the stack ends at seven once the moves go through.
    for (BalanceScale::WeightStack* stack : stacks)
        if (stack != tall)
            for (BalanceScale::Weight* w : stack->getWeights())
                if (colorKey(w->color) == common->first) controller->move(stack, tall, {w});
    engine.runSeconds(2, 1.f / 60.f);
    const size_t height = tall->getWeights().size();
    ASSERT_GE(height, 4u) << "the level builds a tall stack";

    BalanceScale::Weight* top = tall->getTopWeight();
    ASSERT_TRUE(top);
    // With a weight already focused, the last check could pass without the tap having done
    // anything.
    ASSERT_FALSE(controller->getFocusedWeight());
    // The projected point is in screen pixels, the same space the injected tap uses.
    const engine::Vector3 centre = engine::Camera::main()->worldToScreenPoint(top->getTouchBounds().center);
    ASSERT_GT(centre.y, 0.f);
    ASSERT_LT(centre.y, float(param.height)) << "the top weight is on the screen";
    engine::InputInjector::tap(0, {centre.x, centre.y});
    engine.runFrames(3);
    EXPECT_EQ(controller->getFocusedWeight(), top)
        << "a stack of " << height << " weights, its top at " << centre.x << ", " << centre.y << " of "
        << param.width << "x" << param.height;
}

// The app's screens: 9:16 (its default), 3:4 and 9:19.5.
std::vector<TapCase> tapCases() {
    // Three screen shapes times six levels give 18 cases.
    std::vector<TapCase> out;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{720, 960}, std::pair{540, 1170}})
        for (int level : {6, 8, 10, 12, 15, 20})
            out.push_back({level, width, height});
    return out;
}

INSTANTIATE_TEST_SUITE_P(SortLevels, BalanceSortTapTest, ::testing::ValuesIn(tapCases()), caseName);

}  // namespace
