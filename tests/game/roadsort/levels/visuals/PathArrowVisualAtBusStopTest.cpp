/*
 * Sets up a bus stop beside a car road and checks the arrow that sways on its pick-up cell. The
 * helper builds the road, the bus stop visualizer and the pedestrians' pick-up cells, ties them
 * together in the board's generation record, and then adds the arrow and runs two frames. The
 * tests touch the road's ends to turn the arrow round, or vary the record and the pick-up cell to
 * see whether it hides.
 */
#include "game/roadsort/levels/visuals/PathArrowVisualAtBusStop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"

namespace {

using engine::Vector3;
using RoadSort::PathArrowVisualAtBusStop;

// A bus stop whose pedestrians wait at `pickUp` beside the car road from (1, 1) to (1, 6) along x = 1,
// the road the board's record names as their pick-up road.
class PathArrowVisualAtBusStopTest : public ::testing::Test, public DrawableRoadTestScene {
  protected:
    void makeArrow(IntVec2 pickUp, bool withRecord = true) {
        road = makeRoad({1, 1}, {1, 6}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
        busStop = engine::GameObject::create("Bus Stop Line", &level->transform())
                      ->addComponent<RoadSort::BusStopPathVisualizer>();
        busStop->board = board;
        auto* swallower = engine::GameObject::create("Swallower", &level->transform())
                              ->addComponent<RoadSort::PedestrianCarPickupSwallower>();
        // The first pick-up cell (7, 7) is not on the road, so the arrow has to find the cell that
        // is, rather than take the first in the list.
        swallower->pickUpCells = {{7, 7}, pickUp};
        // A fresh record on each call means that no pedestrian entry from an earlier call is left
        // over.
        board->levelMeta = std::make_shared<RoadSort::BoardGenerationRecord>();
        board->levelMeta->pathGroups.emplace_back(road.group);
        if (withRecord) {
            RoadSort::BoardPedestrianRecord record;
            // An index into the record's pathGroups, where the road's group has just been added as
            // the first entry.
            record.pickUpPathIndex = 0;
            record.swallower = swallower;
            record.pathVisualizer = busStop;
            board->levelMeta->pedestrians.push_back(record);
        }
        engine::GameObject* object =
            engine::GameObject::create("PathArrowVisualAtBusStop", &level->transform());
        arrow = object->addComponent<PathArrowVisualAtBusStop>();
        arrow->arrow =
            engine::GameObject::create("Arrow", &object->transform())->addComponent<engine::MeshRenderer>();
        arrow->visualizer = busStop;
        frames(2);
    }
    // How far the arrow has swayed from its cell's centre along z.
    float swayZ(IntVec2 cell) const { return arrow->transform().position().z - centre(cell).z; }

    Road road;
    RoadSort::BusStopPathVisualizer* busStop = nullptr;
    PathArrowVisualAtBusStop* arrow = nullptr;
};

TEST_F(PathArrowVisualAtBusStopTest, TheArrowSwaysOnThePickUpCellAndTurnsRoundWithTheSideBeingDrawn) {
    makeArrow({1, 3});
    ASSERT_EQ(arrow->group.get(), road.group);
    ASSERT_TRUE(arrow->gameObject().activeSelf());
    EXPECT_FALSE(arrow->flipped);
    // Only x is compared with the cell's centre, since the sway runs along z and may already have
    // begun.
    const Vector3 at = arrow->transform().position();
    EXPECT_FLOAT_EQ(at.x, centre({1, 3}).x);
    frames(30);
    EXPECT_GT(swayZ({1, 3}), 0.0f) << "it sways on along the road's way, +z";
    EXPECT_LE(swayZ({1, 3}), PathArrowVisualAtBusStop::kSwayDistance + 1e-4f);

    // The player starts on the far middle part: within a quarter second the arrow points back.
    touchDown({1, 6});
    frames(16);
    EXPECT_TRUE(arrow->flipped);
    // Turning round does not move the arrow to the other side at once; these further frames give
    // the sway time to carry it past the centre to negative z.
    frames(20);
    EXPECT_LT(swayZ({1, 3}), 0.0f);
    lift();
    frames(20);
    EXPECT_TRUE(arrow->flipped) << "lifting the finger keeps the side";

    // After the lift the side stays as it was, so it takes a touch on the other end to flip the
    // arrow back.
    touchDown({1, 1});
    frames(16);
    EXPECT_FALSE(arrow->flipped) << "the near part turns it back";
    lift();
}

TEST_F(PathArrowVisualAtBusStopTest, WithoutARecordOrWithThePickUpAtTheRoadsEndTheArrowHides) {
    struct Case {
        IntVec2 pickUp;
        bool withRecord;
        bool shown;
    };
    // The first case is the control. The second differs from it only in the missing record and the
    // third only in the pick-up cell, which is the road's last, so each hidden arrow has a single
    // cause.
    for (const Case& c : {Case{{1, 3}, true, true}, Case{{1, 3}, false, false}, Case{{1, 6}, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.pickUp.x << "," << c.pickUp.y << " record " << c.withRecord);
        makeArrow(c.pickUp, c.withRecord);
        EXPECT_EQ(arrow->gameObject().activeSelf(), c.shown);
        // Each pass lays a new road over the same cells, so the arrow, the bus stop, the group and
        // its parts are removed first, with a frame for the destruction to finish.
        for (engine::GameObject* object :
             {&arrow->gameObject(), &busStop->gameObject(), &road.group->gameObject()})
            engine::destroy(object);
        for (RoadSort::DrawablePath* part : road.parts)
            engine::destroy(&part->gameObject());
        frames(1);
    }
}

}  // namespace
