// The draw-path hand on a 10 x 10 board (cells 1.1 apart) with two open roads, Red along row 0 and Blue
// along row 2, each with its connect goal and its road view, under a level with a HUD for the message.
#include "game/roadsort/levels/RoadDrawPathHint.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/ui/LevelMessageText.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SafeArea.h"
#include "game/util/TransformUtils.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/TempSettings.h"

namespace {

using RoadSort::RoadDrawPathHint;
using Cells = std::vector<IntVec2>;

// Both ends are included, so row(0, 0, 4) gives five cells. If fromX is greater than toX the
// result is empty.
Cells row(int y, int fromX, int toX) {
    Cells cells;
    for (int x = fromX; x <= toX; ++x)
        cells.push_back({x, y});
    return cells;
}

// Sets up the two roads and everything the hint shows itself through, but not the hint. Each test
// calls makeHint when the roads are in the state it wants the first poll to find.
class RoadDrawPathHintTest : public ::testing::Test {
  protected:
    RoadDrawPathHintTest() {
        engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>()->levelMessageText =
            PrefabRefs::Template(message.path());
        // Created inactive so that the colours are in place before the component wakes up.
        engine::GameObject* refsObject = engine::GameObject::createInactive("RoadSortPrefRefs");
        refs = refsObject->addComponent<RoadSort::RoadSortPrefRefs>();
        // One colour for each type up to Blue, placed at the type's own index. Red rises and blue
        // falls with the index, so a trail in the wrong road's colour is noticed.
        for (int i = 0; i <= int(Common::ColorType::Blue); ++i)
            refs->colors.push_back({0.1f * float(i), 0.5f, 0.7f - 0.1f * float(i), 1});
        refsObject->setActive(true);
        // The canvas, the HUD component and the safe area with its child are all put together
        // while the object is inactive, so none of them wakes up in a half-built HUD.
        engine::GameObject* hudObject = engine::GameObject::createInactive("Hud", &scene.level->transform());
        hudObject->addComponent<engine::Canvas>();
        hud = hudObject->addComponent<LevelUI>();
        hudObject->addComponent<SafeArea>();
        engine::RectTransform::of(*engine::GameObject::create("SafeArea", &hudObject->transform()));
        hudObject->setActive(true);
        scene.level->levelUi = hud;
        // The order matters: the tests know Red as road 0 with five cells and Blue as road 1 with
        // four.
        addRoad(row(0, 0, 4), Common::ColorType::Red);
        addRoad(row(2, 0, 3), Common::ColorType::Blue);
        scene.frames(1);
    }

    // Appends to roads, solutions, goals and views together, so one index means the same road in
    // all four lists.
    void addRoad(const Cells& solution, Common::ColorType color) {
        roads.push_back(scene.makeRoad(solution.front(), solution.back(), solution));
        solutions.push_back(solution);
        auto* goal = engine::GameObject::create("Goal", &scene.level->transform())
                         ->addComponent<RoadSort::ConnectGroupGoal>();
        goal->group = roads.back().group;
        goals.push_back(goal);
        auto* view = engine::GameObject::create("PathVisualizer", &scene.level->transform())
                         ->addComponent<RoadSort::PathVisualizer>();
        view->paths = roads.back().group;
        view->board = scene.board;
        view->colorType = color;
        views.push_back(view);
    }
    // Fills the hint's four lists index by index while its object is inactive, then activates and
    // initialises it. The solutions are copied at this point, so a test that changes them must do
    // so first. The hint can remove itself, so tests that expect that keep a handle to it.
    RoadDrawPathHint* makeHint() {
        engine::GameObject* object =
            engine::GameObject::createInactive("HandHint", &scene.level->transform());
        auto* hint = object->addComponent<RoadDrawPathHint>();
        hint->board = scene.board;
        for (size_t i = 0; i < roads.size(); ++i) {
            hint->pathGroups.emplace_back(roads[i].group);
            hint->pathGoals.emplace_back(goals[i]);
            hint->pathVisualizers.emplace_back(views[i]);
            hint->solutionPaths.push_back(solutions[i]);
        }
        object->setActive(true);
        hint->forceInitialize();
        return hint;
    }
    // Counts 60 frames to the second and rounds to the nearest whole frame.
    void seconds(float s) { scene.frames(int(s * 60.0f + 0.5f)); }
    std::vector<LevelMessageText*> messages() {
        std::vector<LevelMessageText*> found;
        TransformUtils::findAll<LevelMessageText>(&hud->transform(), found, 5, false);
        return found;
    }
    std::vector<ImageFollowingWorldTarget*> hands() {
        std::vector<ImageFollowingWorldTarget*> found;
        TransformUtils::findAll<ImageFollowingWorldTarget>(&hud->transform(), found, 5, false);
        return found;
    }
    // The trail is expected to be 0.2 brighter in each channel than the road's colour. Alpha stays
    // as it is and nothing is clamped.
    static engine::Color lifted(Common::ColorType type) {
        engine::Color c = Common::ColorTypeHelper::getColor(type);
        return {c.r + 0.2f, c.g + 0.2f, c.b + 0.2f, c.a};
    }
    // Compares the distance between the points, not each axis, and prints both points when it
    // fails.
    static void expectNear(engine::Vector3 a, engine::Vector3 b, float tolerance, const char* what) {
        EXPECT_LT((a - b).magnitude(), tolerance) << what << ": " << a.x << ", " << a.y << ", " << a.z
                                                  << " vs " << b.x << ", " << b.y << ", " << b.z;
    }

    gametest::TempSettings settings;
    DrawableRoadTestScene scene;
    gametest::ScopedTemplate message{
        "tests/roadsort/hint_message", [](engine::GameObject& root) {
            auto* m = root.addComponent<LevelMessageText>();
            m->text = engine::GameObject::create("Text", &root.transform())->addComponent<engine::Text>();
        }};
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    LevelUI* hud = nullptr;
    std::vector<DrawableRoadTestScene::Road> roads;
    std::vector<Cells> solutions;
    std::vector<RoadSort::ConnectGroupGoal*> goals;
    std::vector<RoadSort::PathVisualizer*> views;
};

TEST_F(RoadDrawPathHintTest, WithEveryRoadCompleteAtTheFirstPollItGoesShowingNothing) {
    for (size_t i = 0; i < roads.size(); ++i)
        roads[i].group->autosolve(solutions[i]);
    ASSERT_TRUE(goals[0]->isGoalComplete() && goals[1]->isGoalComplete());
    // The hint is expected to destroy itself, so a plain pointer could not be asked about it
    // afterwards.
    const engine::Handle<RoadDrawPathHint> hint(makeHint());
    seconds(0.6f);
    EXPECT_FALSE(hint);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(hands().empty());
}

// Follows one whole loop of the hand: the stroke along the road, the quick way back with the trail
// off, and the beginning of the next stroke.
TEST_F(RoadDrawPathHintTest, TheHandTracesTheFirstOpenRoadAtTwoUnitsASecondAndLoops) {
    RoadDrawPathHint* hint = makeHint();
    seconds(0.5f);
    ASSERT_EQ(hint->hintedRoad(), 0);
    const std::vector<LevelMessageText*> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text->text, "Connect the roads");
    ASSERT_EQ(hands().size(), 1u);
    engine::TrailRenderer* trail = hint->handFollowedObj.get();
    ASSERT_NE(trail, nullptr);
    // The hand is a HUD image that follows the trail object in the world, so checking the trail's
    // position below also covers where the hand points.
    EXPECT_EQ(hands()[0]->followedTransform.get(), &trail->transform());
    EXPECT_EQ(hint->tracedCells(), solutions[0]);

    const engine::VertexPath& path = hint->bezierPath->path();
    const float length = path.length();
    // Five cells have four gaps, so the length is 4 x 1.1 = 4.4 units.
    EXPECT_NEAR(length, 4 * scene.grid->totalCellSize(), 0.01f) << "a straight road of five cells";
    // Two units a second is half a second per unit: 4.4 units take 2.2 s. The trail's lifetime is
    // three quarters of that, 1.65 s.
    EXPECT_FLOAT_EQ(hint->drawSeconds(), length * 0.5f);
    EXPECT_FLOAT_EQ(trail->time, length * 0.375f);
    const engine::Color colour = trail->material()->color();
    const engine::Color expected = lifted(Common::ColorType::Red);
    EXPECT_NEAR(colour.r, expected.r, 1e-5f);
    EXPECT_NEAR(colour.g, expected.g, 1e-5f);
    EXPECT_NEAR(colour.b, expected.b, 1e-5f);

    // The trail runs beside the path by a fixed offset, which has to be added to every expected
    // point.
    const engine::Vector3 offset = RoadDrawPathHint::kTrailOffset;
    const float tolerance = 0.1f;  // two frames of the hand's motion
    seconds(hint->drawSeconds() * 0.5f);
    EXPECT_TRUE(trail->emitting) << "drawing";
    // Stop keeps the path time from wrapping, which matters most at 1.0, where a looping path
    // would give the start again.
    expectNear(trail->transform().position(),
               path.getPointAtTime(0.5f, engine::EndOfPathInstruction::Stop) + offset, tolerance, "half way");
    seconds(hint->drawSeconds() * 0.5f);
    expectNear(trail->transform().position(),
               path.getPointAtTime(1.0f, engine::EndOfPathInstruction::Stop) + offset, tolerance,
               "at the end");
    seconds(0.1f);
    EXPECT_FALSE(trail->emitting) << "returning";
    // With the 0.1 s above, the return has had 0.25 s, and the hand should be at the start again.
    seconds(0.15f);
    expectNear(trail->transform().position(), path.getPointAtTime(0.0f) + offset, tolerance,
               "back at the start");
    // A quarter of 2.2 s is 0.55 s, so the hand should be a quarter of the way along the new
    // stroke.
    seconds(hint->drawSeconds() * 0.25f);
    EXPECT_TRUE(trail->emitting) << "the next loop";
    expectNear(trail->transform().position(),
               path.getPointAtTime(0.25f, engine::EndOfPathInstruction::Stop) + offset, tolerance,
               "a quarter of the way again");
}

// Both cases take road 0 away from the hint and expect it to go on to road 1. Completing comes
// first because it can be undone; erasing can't.
TEST_F(RoadDrawPathHintTest, CompletingOrErasingTheHintedRoadMovesTheHandOnWithinAPoll) {
    struct Case {
        const char* name;
        bool erase;
    };
    for (const Case& c : {Case{"completed", false}, Case{"erased", true}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        RoadDrawPathHint* hint = makeHint();
        seconds(0.5f);
        ASSERT_EQ(hint->hintedRoad(), 0);
        // Held by handle to tell whether this very message survives the change of road, not just
        // whether some message is there.
        const engine::Handle<LevelMessageText> shown(messages().at(0));
        if (c.erase)
            engine::destroy(&roads[0].group->gameObject());
        else
            roads[0].group->autosolve(solutions[0]);
        // Long enough for one more poll to notice that the road is completed or gone.
        seconds(0.5f);
        EXPECT_EQ(hint->hintedRoad(), 1);
        EXPECT_EQ(hint->tracedCells(), solutions[1]);
        EXPECT_TRUE(shown) << "the message stays";
        EXPECT_EQ(messages().size(), 1u);
        const engine::Color colour = hint->handFollowedObj->material()->color();
        EXPECT_NEAR(colour.b, lifted(Common::ColorType::Blue).b, 1e-5f);
        // An erased road leaves the hint with references to destroyed objects, so the log is
        // searched for errors as well as the outcome being checked.
        for (const engine::LogLine& line : log.lines())
            EXPECT_TRUE(line.level == engine::LogLevel::Info || line.level == engine::LogLevel::Warning)
                << "no error on the way: " << line.text;
        // Removed at once and not at the end of the frame, so that the next pass has only its own
        // hint.
        engine::destroyImmediate(&hint->gameObject());
        if (c.erase) break;  // the erased road is gone for the cases after it
        // Pulls the completed road back to its start, so it is open again and the next hint picks
        // road 0 first.
        for (auto* part : roads[0].parts)
            part->backtrackToOrigin();
    }
}

TEST_F(RoadDrawPathHintTest, ARoadWithFewerThanTwoCellsOnTheBoardGetsTheMessageButNoTrace) {
    // Two of the three cells lie left of the board and are dropped, which leaves one point. Set
    // before makeHint, which copies the solution.
    solutions[0] = {{-2, 0}, {-1, 0}, {0, 0}};
    RoadDrawPathHint* hint = makeHint();
    seconds(0.5f);
    EXPECT_EQ(hint->hintedRoad(), 0);
    EXPECT_EQ(hint->tracedCells(), (Cells{IntVec2{0, 0}}));
    EXPECT_FALSE(hint->bezierPath) << "no path from a single point";
    EXPECT_TRUE(hands().empty());
    EXPECT_EQ(messages().size(), 1u);
    // The stored solution no longer describes this road, so it is solved with its real row of
    // cells.
    roads[0].group->autosolve(row(0, 0, 4));
    seconds(0.5f);
    EXPECT_EQ(hint->hintedRoad(), 1);
    // Road 1 has enough cells, so the path and the hand appear now although the road before it had
    // neither.
    EXPECT_TRUE(hint->bezierPath);
    EXPECT_EQ(hands().size(), 1u);
}

// Both roads are finished between two polls, so the hint has to find nothing left to move on to
// and remove itself with all it has shown.
TEST_F(RoadDrawPathHintTest, FinishingTheLastRoadTakesTheMessageAndTheHandAwayForGood) {
    const engine::Handle<RoadDrawPathHint> hint(makeHint());
    seconds(0.5f);
    for (size_t i = 0; i < roads.size(); ++i)
        roads[i].group->autosolve(solutions[i]);
    seconds(0.5f);
    EXPECT_FALSE(hint);
    seconds(0.3f);  // the message shrinks away
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(hands().empty());
}

}  // namespace
