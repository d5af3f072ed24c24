// The pick-up reminder on a board with two roads: the Red pick-up road from (0, 0) to (2, 0), whose
// pedestrians wait beside (1, 1) so that only the detour through row 1 picks them up, and a plain road
// along row 4. The level has a HUD for the message.
#include "game/roadsort/levels/RoadPedestrianPickUpHint.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/ui/LevelMessageText.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SafeArea.h"
#include "game/util/ColorUtils.h"
#include "game/util/TransformUtils.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/TempSettings.h"

namespace {

using RoadSort::RoadPedestrianPickUpHint;
using Cells = std::vector<IntVec2>;

// Joins both ends of the pick-up road without touching (1, 1), so the road is connected while its
// pick-up stays open.
const Cells kStraight{{0, 0}, {1, 0}, {2, 0}};
// Has the same ends as the straight route but passes through (1, 1), which completes the goal.
const Cells kDetour{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}};
const Cells kOther{{0, 4}, {1, 4}, {2, 4}, {3, 4}};

// Sets up the board, the HUD and the goal once per test. Each test then calls makeHint, draws
// roads with autosolve and lets frames pass before it looks at the messages or the arrow.
class RoadPedestrianPickUpHintTest : public ::testing::Test {
  protected:
    RoadPedestrianPickUpHintTest() {
        // The two templates are members, so they exist before this body runs and their paths can
        // be handed out here.
        engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>()->levelMessageText =
            PrefabRefs::Template(message.path());
        engine::GameObject* refsObject = engine::GameObject::createInactive("RoadSortPrefRefs");
        refs = refsObject->addComponent<RoadSort::RoadSortPrefRefs>();
        // One colour for each value from 0 up to and including Blue. Red rises and blue falls by
        // 0.1 per step, so no two entries are alike.
        for (int i = 0; i <= int(Common::ColorType::Blue); ++i)
            refs->colors.push_back({0.1f * float(i), 0.5f, 0.7f - 0.1f * float(i), 1});
        refs->pathArrowVisualAtBusStop = engine::AssetRef<engine::GameObject>(arrow.path());
        refsObject->setActive(true);
        // The HUD stays inactive until its components and the SafeArea child are in place, and
        // only then becomes the level's UI.
        engine::GameObject* hudObject = engine::GameObject::createInactive("Hud", &scene.level->transform());
        hudObject->addComponent<engine::Canvas>();
        hud = hudObject->addComponent<LevelUI>();
        hudObject->addComponent<SafeArea>();
        engine::RectTransform::of(*engine::GameObject::create("SafeArea", &hudObject->transform()));
        hudObject->setActive(true);
        scene.level->levelUi = hud;

        pickUpRoad = scene.makeRoad(kStraight.front(), kStraight.back(), kStraight);
        otherRoad = scene.makeRoad(kOther.front(), kOther.back(), kOther);
        goal = engine::GameObject::create("Goal", &scene.level->transform())
                   ->addComponent<RoadSort::PickingUpPedestriansGoal>();
        goal->group = pickUpRoad.group;
        // The goal is tied to the pick-up road's group and needs just this one cell, which is why
        // the choice of route decides whether it is complete.
        goal->pickUpCells = {{1, 1}};
        scene.frames(1);
    }
    // The visualizer type is what separates the cases: PathVisualizer gets the text only,
    // BusStopPathVisualizer an arrow as well. The hint receives its groups and tracker while its
    // object is inactive, so they are set before activation and forceInitialize.
    template <class Visualizer>
    RoadPedestrianPickUpHint* makeHint() {
        auto* view = engine::GameObject::create("Bus Stop Line", &scene.level->transform())
                         ->addComponent<Visualizer>();
        view->paths = pickUpRoad.group;
        view->board = scene.board;
        view->colorType = Common::ColorType::Red;
        engine::GameObject* object =
            engine::GameObject::createInactive("RoadPedestrianPickUpHint", &scene.level->transform());
        auto* hint = object->addComponent<RoadPedestrianPickUpHint>();
        hint->allPathGroups = {pickUpRoad.group, otherRoad.group};
        // This is the only tracker, so its index is 0, the value the tests expect while a hint is
        // showing.
        hint->pedestrianTrackers.push_back({Common::ColorType::Red, pickUpRoad.group, {}, goal, view});
        object->setActive(true);
        hint->forceInitialize();
        return hint;
    }
    // Converts to frames at 60 per second. The added half rounds to the nearest frame, since the
    // cast alone would cut 47.99 down to 47 instead of 48.
    void seconds(float s) { scene.frames(int(s * 60.0f + 0.5f)); }
    // Looks below the HUD afresh on each call, so a message that has gone is not returned from an
    // earlier search.
    std::vector<LevelMessageText*> messages() {
        std::vector<LevelMessageText*> found;
        TransformUtils::findAll<LevelMessageText>(&hud->transform(), found, 5, false);
        return found;
    }
    // Pulls every part of the road back to its origin, so the road no longer joins its ends.
    static void breakRoad(const DrawableRoadTestScene::Road& road) {
        for (auto* part : road.parts)
            part->backtrackToOrigin();
    }

    // Members are built from top to bottom and destroyed in reverse: the settings exist before the
    // scene and outlive it, while both templates are destroyed before the scene.
    gametest::TempSettings settings;
    DrawableRoadTestScene scene;
    gametest::ScopedTemplate message{
        "tests/roadsort/pick_up_message", [](engine::GameObject& root) {
            auto* m = root.addComponent<LevelMessageText>();
            m->text = engine::GameObject::create("Text", &root.transform())->addComponent<engine::Text>();
        }};
    gametest::ScopedTemplate arrow{"tests/roadsort/bus_stop_arrow", [](engine::GameObject&) {}};
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    LevelUI* hud = nullptr;
    DrawableRoadTestScene::Road pickUpRoad;
    DrawableRoadTestScene::Road otherRoad;
    RoadSort::PickingUpPedestriansGoal* goal = nullptr;
};

TEST_F(RoadPedestrianPickUpHintTest, TheColouredTextShowsOnlyWhileEveryRoadIsConnectedAndAPickUpIsOpen) {
    RoadPedestrianPickUpHint* hint = makeHint<RoadSort::PathVisualizer>();
    // The straight route connects this road and leaves the goal open, so the unconnected other
    // road is all that holds the message back.
    pickUpRoad.group->autosolve(kStraight);
    seconds(1.0f);
    EXPECT_TRUE(messages().empty()) << "the other road is still open";
    otherRoad.group->autosolve(kOther);
    seconds(0.5f);
    std::vector<LevelMessageText*> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    // Taken from the same colour table the constructor filled, so the expected text follows that
    // table. The string has six digits and no leading #, which the text adds itself.
    const std::string hex = ColorUtils::getHex(Common::ColorTypeHelper::getColor(Common::ColorType::Red));
    EXPECT_EQ(shown[0]->text->text, "Pick up <color=#" + hex + ">Red</color> pedestrians");
    EXPECT_EQ(hex.size(), 6u);
    EXPECT_EQ(hint->currentPedestrianShowingHint(), 0);
    EXPECT_FALSE(hint->busStopHintArrow) << "a car road gets the text but no arrow";

    breakRoad(otherRoad);
    seconds(0.5f + 0.3f);  // the next poll, then the shrink
    EXPECT_TRUE(messages().empty()) << "gone once a road is broken again";
    // -1 means that no tracker has its hint showing.
    EXPECT_EQ(hint->currentPedestrianShowingHint(), -1);
    otherRoad.group->autosolve(kOther);
    seconds(0.5f);
    EXPECT_EQ(messages().size(), 1u);
    // Both roads stay connected here, so it is the completed goal and not a broken road that
    // removes the message.
    pickUpRoad.group->autosolve(kDetour);
    ASSERT_TRUE(goal->isGoalComplete());
    seconds(0.8f);
    EXPECT_TRUE(messages().empty()) << "the pick-up is done";
    seconds(2.0f);
    EXPECT_TRUE(hint) << "it never destroys itself";
}

TEST_F(RoadPedestrianPickUpHintTest, ABusStopRoadAlsoGetsAnArrowUntilItsPickUpIsDone) {
    RoadPedestrianPickUpHint* hint = makeHint<RoadSort::BusStopPathVisualizer>();
    pickUpRoad.group->autosolve(kStraight);
    otherRoad.group->autosolve(kOther);
    seconds(0.5f);
    EXPECT_EQ(messages().size(), 1u);
    ASSERT_TRUE(hint->busStopHintArrow);
    // The arrow hangs under the hint's own object, not under the bus stop line.
    EXPECT_EQ(hint->busStopHintArrow->transform().parent(), &hint->transform());
    EXPECT_EQ(hint->currentPedestrianShowingArrow(), 0);
    pickUpRoad.group->autosolve(kDetour);
    seconds(0.5f);
    EXPECT_FALSE(hint->busStopHintArrow);
}

TEST_F(RoadPedestrianPickUpHintTest, WhileAnAdIsRecordedNothingShowsButTheTrackerIsTaken) {
    // The flag is set before the hint is made, so it holds from the hint's first frame.
    scene.flags->recordingAd.setEnabled(true);
    RoadPedestrianPickUpHint* hint = makeHint<RoadSort::BusStopPathVisualizer>();
    pickUpRoad.group->autosolve(kStraight);
    otherRoad.group->autosolve(kOther);
    seconds(1.0f);
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(hint->busStopHintArrow);
    // The tracker is chosen as usual even though neither text nor arrow appears, so this index
    // alone does not prove that something is on screen.
    EXPECT_EQ(hint->currentPedestrianShowingHint(), 0);
}

}  // namespace
