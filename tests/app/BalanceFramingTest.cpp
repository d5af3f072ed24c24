// What a player sees of the shipped sort levels on portrait and landscape screens: the camera frames the
// scales large (levels of two scales stand them in rows on a narrow screen rather than as a small line
// across its middle), no weight stands in another scale's plate, and the tutorial's hint panel lies
// where no weight passes while it moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/input/screen.h"
#include "engine/math/bounds.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/ui/HintText.h"
#include "game/core/LevelStructureManager.h"
#include "game/util/TransformUtils.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/game/support/TempSettings.h"

namespace {

// One test parameter: the number of the level to play and the screen size in pixels to play it at.
struct LevelCase {
    int level;
    int width, height;
};

// Builds the readable suffix of a test's name, such as Level3At540x960. GoogleTest wants these
// names unique within a suite and made of letters, digits and underscores, hence the "x" and "At"
// as separators.
std::string caseName(const ::testing::TestParamInfo<LevelCase>& info) {
    return "Level" + std::to_string(info.param.level) + "At" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

// A rectangle on the screen, in pixels from the lower left corner.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    // The comparisons are strict, so boxes that merely touch don't overlap: one ending at x = 10
    // and one starting at x = 10 are apart.
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    Box merged(const Box& o) const {
        return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right),
                std::max(top, o.top)};
    }
};

// Where the main camera shows the renderers of `object` and below it.
Box screenBoxOf(const engine::Transform& object) {
    const engine::Bounds bounds = TransformUtils::getBoundsFromAllMeshRenderers(object);
    const engine::Vector3 lo = bounds.min(), hi = bounds.max();
    // An inside-out box is the neutral start for merged: the first point merged in replaces all
    // four sides.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter pick the low or high side of each axis, so corner 5
        // (binary 101) is {hi.x, lo.y, hi.z}. All eight are needed because the camera may look at
        // the bounds from an angle. The result encloses the projected bounds, so it can be
        // somewhat larger than the visible shape.
        const engine::Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        box = box.merged({s.x, s.y, s.x, s.y});
    }
    return box;
}

// For UI rectangles the world corners are used directly as screen pixels, without going through
// the camera. Two opposite corners are enough, and min and max keep the sides in order even if the
// rectangle is mirrored.
Box screenBoxOf(const engine::RectTransform& rect) {
    const auto c = rect.worldCorners();
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

std::string describe(const Box& b) {
    return "[" + std::to_string(int(b.left)) + ", " + std::to_string(int(b.bottom)) + " .. " +
           std::to_string(int(b.right)) + ", " + std::to_string(int(b.top)) + "]";
}

// The shipped balance scene at the case's screen, playing the case's sort level, settled.
class BalanceFramingTest : public ::testing::TestWithParam<LevelCase> {
  protected:
    // Returns null when the scene, the game manager, the level or its sort configurator can't be
    // had, so callers assert on the result first. A non-null result also means that `level` is
    // set.
    BalanceScale::SortScaleController* playLevel() {
        const LevelCase& param = GetParam();
        if (!apptest::bootFamilyScene(engine, "BalanceScale", false)) return nullptr;
        // The size is set before the level is replayed, so the level is laid out on the case's
        // screen.
        engine::Screen::setSize(param.width, param.height);
        BalanceScale::BalanceGameManager* game = BalanceScale::BalanceGameManager::Instance();
        if (!game) return nullptr;
        game->configureSortLevels();
        game->replayLevel(game->levelStructure->getLevel(param.level));
        // Three seconds in steps of a sixtieth, about 180 frames, let the opening movement finish
        // before anything is measured.
        engine.runSeconds(3, 1.f / 60.f);
        level = dynamic_cast<BalanceScale::BalanceScaleLevel*>(game->level.get());
        auto* configurator =
            level ? dynamic_cast<BalanceScale::SortLevelConfigurator*>(level->configurator.get()) : nullptr;
        return configurator ? configurator->sortScaleController.get() : nullptr;
    }

    // Declared before the engine and therefore destroyed after it, so the temporary settings are
    // still there while the engine shuts down.
    gametest::TempSettings settings;
    engine::Engine engine;
    BalanceScale::BalanceScaleLevel* level = nullptr;
};

// GoogleTest binds parameters to a suite by its name, so each group of cases has its own empty
// subclass of the shared fixture.
class BalanceScalesFramingTest : public BalanceFramingTest {};

TEST_P(BalanceScalesFramingTest, TheScalesAndTheirWeightsFillTheScreen) {
    const LevelCase& param = GetParam();
    BalanceScale::SortScaleController* controller = playLevel();
    ASSERT_TRUE(controller);
    const float width = float(param.width), height = float(param.height);

    // One entry per scale, added even if the scale has no plates, so that an index here matches
    // the index in getScales(). All plates are gathered before the weights are visited, because
    // each weight is compared with the plates of every other scale.
    std::vector<std::vector<Box>> platesOfScale;
    Box shown{1e9f, 1e9f, -1e9f, -1e9f};
    for (BalanceScale::Scale* scale : controller->getScales()) {
        platesOfScale.emplace_back();
        for (bool left : {true, false})
            if (BalanceScale::ScalePlate* plate = scale->getPlate(left)) {
                const Box box = screenBoxOf(plate->transform());
                platesOfScale.back().push_back(box);
                shown = shown.merged(box);
            }
    }
    float weightWidths = 0;
    int weights = 0;
    for (size_t s = 0; s < controller->getScales().size(); ++s)
        for (BalanceScale::WeightStack* stack : controller->getScales()[s]->getWeightStacks())
            for (BalanceScale::Weight* weight : stack->getWeights()) {
                const Box box = screenBoxOf(weight->transform());
                EXPECT_GE(box.left, 0.f) << describe(box);
                EXPECT_LE(box.right, width) << describe(box);
                EXPECT_GE(box.bottom, 0.f) << describe(box);
                EXPECT_LE(box.top, height) << describe(box);
                for (size_t other = 0; other < platesOfScale.size(); ++other) {
                    // A weight may well overlap the plates of its own scale, which carry it. In a
                    // level with a single scale this leaves nothing to compare.
                    if (other == s) continue;
                    for (const Box& plate : platesOfScale[other]) {
                        EXPECT_FALSE(box.overlaps(plate))
                            << "a weight of scale " << s << " " << describe(box) << " in a plate of scale "
                            << other << " " << describe(plate);
                    }
                }
                shown = shown.merged(box);
                weightWidths += box.width();
                ++weights;
            }
    // Stops before the division below, and keeps a level without weights from passing unnoticed.
    ASSERT_GT(weights, 0);
    // A single scale framed on a phone shows its weights about a sixth of the screen's short side wide;
    // the framing spans most of the screen's width or its height.
    const float shortSide = std::min(width, height);
    // On a 540 x 960 screen the average weight must be at least 54 pixels wide.
    EXPECT_GE(weightWidths / float(weights), 0.1f * shortSide)
        << "the weights are " << weightWidths / float(weights) << " px wide on average";
    // Either direction is enough: on 540 x 960 that is 324 pixels across or 576 pixels up.
    EXPECT_TRUE(shown.width() >= 0.6f * width || shown.height() >= 0.6f * height)
        << "the plates and weights take " << describe(shown);
}

// Crosses three screens, two portrait and one landscape, with levels 3, 4 and 5, which makes nine
// cases.
std::vector<LevelCase> framingCases() {
    std::vector<LevelCase> out;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{960, 540}})
        for (int level : {3, 4, 5})
            out.push_back({level, width, height});
    return out;
}

INSTANTIATE_TEST_SUITE_P(SortLevels, BalanceScalesFramingTest, ::testing::ValuesIn(framingCases()), caseName);

class BalanceHintPanelTest : public BalanceFramingTest {};

// Every move the second level's first position allows, and its undo: the weights lift, fly and land, and
// the hint panel the level shows meanwhile never covers one of them.
TEST_P(BalanceHintPanelTest, TheHintPanelLeavesTheMovingWeightsInView) {
    BalanceScale::SortScaleController* controller = playLevel();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(level->getUi());
    std::vector<BalanceScale::HintText*> hints =
        level->getUi()->gameObject().getComponentsInChildren<BalanceScale::HintText>();
    ASSERT_EQ(hints.size(), 1u) << "the level's rule is shown";
    // Measured once, before any move, and then used for every frame below; the test therefore
    // relies on the panel keeping its place.
    const Box panel = screenBoxOf(engine::RectTransform::of(hints.front()->gameObject()));
    ASSERT_GT(panel.width(), 0.f);

    const std::vector<BalanceScale::WeightStack*> stacks = controller->getWeightStacks();
    int moves = 0;
    for (BalanceScale::WeightStack* from : stacks)
        for (BalanceScale::WeightStack* to : stacks) {
            // Ordered pairs are tried, so both A to B and B to A count. An empty stack has no top
            // weight to move.
            if (from == to || from->getWeights().empty()) continue;
            // Taken before the move, since afterwards this weight may no longer be on top of
            // `from`.
            BalanceScale::Weight* moving = from->getTopWeight();
            controller->setFocusedWeight(moving);
            // Step 0 makes the move and step 1 undoes it, so the next pair starts from the level's
            // first position again.
            for (int step = 0; step < 2; ++step) {
                if (step == 0) {
                    engine.runFrames(20);  // lifted
                    controller->move(from, to);
                } else {
                    controller->undoLastAction();
                }
                // Frames are run one at a time so that the whole flight is sampled, not just where
                // it ends; 90 frames are watched for the move and 90 more for the undo.
                for (int frame = 0; frame < 90; ++frame) {
                    engine.runFrames(1);
                    const Box box = screenBoxOf(moving->transform());
                    // A fatal assertion ends the test at the first overlap instead of reporting it
                    // again for each following frame.
                    ASSERT_FALSE(box.overlaps(panel))
                        << "frame " << frame << " of a move from stack " << from->getWeights().size()
                        << ": the weight " << describe(box) << " under the panel " << describe(panel);
                }
            }
            controller->clearFocusedWeight();
            ++moves;
        }
    // At least four moves must have been tried, otherwise the loops could pass by checking next to
    // nothing.
    EXPECT_GT(moves, 3);
}

// Level 2 runs on the same three screen sizes as the framing cases.
INSTANTIATE_TEST_SUITE_P(TheRulesLevel, BalanceHintPanelTest,
                         ::testing::Values(LevelCase{2, 540, 960}, LevelCase{2, 1080, 1920},
                                           LevelCase{2, 960, 540}),
                         caseName);

}  // namespace
