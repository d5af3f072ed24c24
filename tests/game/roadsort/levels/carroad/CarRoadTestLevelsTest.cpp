// The car-road test levels: the shipped records, what a template lays out from them, and the records the
// layout check refuses.
#include "game/roadsort/levels/CarRoadTestLevels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/roadsort/board/carroad/RoadStopSign.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/PedestrianQueue.h"

namespace {

using Layout = RoadSort::CarRoadLayout;
using Cells = std::vector<IntVec2>;

// Levels are numbered from 1, and the loop below stops at this number, so a further level goes
// untested until it is raised.
constexpr int kShippedLevels = 4;

// Both ends are included: column(1, -2, 0) gives (1, -2), (1, -1) and (1, 0). A fromY above toY
// gives an empty list.
Cells column(int x, int fromY, int toY) {
    Cells cells;
    for (int y = fromY; y <= toY; ++y)
        cells.push_back({x, y});
    return cells;
}

// One red entrance up column 1 of a 4 x 4 board, its exit above it.
Layout sound() {
    // The parts must join up. The ramp ends on row 0, the first board row, where the route begins;
    // the exit starts on row 3, the last board row, and the route ends on the exit's second cell,
    // (1, 4).
    Layout layout;
    layout.boardSize = {4, 4};
    Layout::Entrance e;
    e.color = Common::ColorType::Red;
    e.busCount = 2;
    e.ramp = column(1, -2, 0);
    e.exit = column(1, 3, 5);
    e.route = column(1, 0, 4);
    layout.entrances.push_back(e);
    layout.stopSigns.push_back({{1, 2}, {0, 1}});
    layout.busStops.push_back({{1, 1}, Common::ColorType::Red, 2});
    return layout;
}

TEST(CarRoadLayoutTest, TheCheckNamesTheFirstFieldThatCannotBePlayed) {
    // The unchanged layout has to pass, or the cases below could report a fault that their change
    // did not cause.
    EXPECT_FALSE(sound().findFault());
    struct Case {
        const char* what;
        std::function<void(Layout&)> change;
        std::string path;
    };
    // Each case spoils a fresh sound layout and names the path of the fault expected. For a list,
    // the path carries the index of the offending item: with two entrances of one colour, the
    // second is blamed.
    const Case cases[] = {
        {"a board too large",
         [](Layout& l) {
             l.boardSize = {13, 4};
         },
         "/boardSize"},
        {"no entrance", [](Layout& l) { l.entrances.clear(); }, "/entrances"},
        {"no colour", [](Layout& l) { l.entrances[0].color = Common::ColorType::Unknown; },
         "/entrances/0/color"},
        {"two of a colour", [](Layout& l) { l.entrances.push_back(l.entrances[0]); }, "/entrances/1/color"},
        {"too many buses", [](Layout& l) { l.entrances[0].busCount = 13; }, "/entrances/0/busCount"},
        {"no bus", [](Layout& l) { l.entrances[0].busCount = 0; }, "/entrances/0/busCount"},
        {"a short ramp", [](Layout& l) { l.entrances[0].ramp = column(1, -1, 0); }, "/entrances/0/ramp"},
        {"a broken ramp",
         [](Layout& l) {
             // The ramp becomes (3, -4), (1, -1), (1, 0). The first two are not neighbours, and
             // the fault names the later cell of the broken step, index 1.
             l.entrances[0].ramp[0] = {3, -4};
         },
         "/entrances/0/ramp/1"},
        {"a ramp far away", [](Layout& l) { l.entrances[0].ramp = column(1, -10, 0); },
         "/entrances/0/ramp/0"},
        {"a ramp onto the board early",
         [](Layout& l) {
             // The ramp is (1, -1), (1, 0), (1, 1), so its middle cell is already on the board,
             // where just the last may be. The route is moved to start at (1, 1) to keep the two
             // joined. The late exit below mirrors this: its second cell, (1, 3), is still on the
             // board.
             l.entrances[0].ramp = column(1, -1, 1);
             l.entrances[0].route = column(1, 1, 4);
         },
         "/entrances/0/ramp/1"},
        {"an exit leaving late", [](Layout& l) { l.entrances[0].exit = column(1, 2, 4); },
         "/entrances/0/exit/1"},
        {"a route from elsewhere", [](Layout& l) { l.entrances[0].route = column(1, 1, 4); },
         "/entrances/0/route"},
        {"a route with a gap",
         [](Layout& l) {
             // The step from (1, 0) to (1, 2) skips a cell, so index 1 is named.
             l.entrances[0].route = {{1, 0}, {1, 2}, {1, 3}, {1, 4}};
         },
         "/entrances/0/route/1"},
        {"a sign off the board",
         [](Layout& l) {
             // Rows on this board run from 0 to 3, which makes row 4 the first one outside.
             l.stopSigns[0].cell = {1, 4};
         },
         "/stopSigns/0/cell"},
        {"a sign facing a corner",
         [](Layout& l) {
             // A facing must lie along one axis; this one is diagonal.
             l.stopSigns[0].facing = {1, 1};
         },
         "/stopSigns/0/facing"},
        {"a stop of no entrance's colour", [](Layout& l) { l.busStops[0].color = Common::ColorType::Blue; },
         "/busStops/0/color"},
        {"a crowd", [](Layout& l) { l.busStops[0].waiting = 10; }, "/busStops/0/waiting"},
    };
    for (const Case& c : cases) {
        // Built anew for each case so that changes do not pile up.
        Layout layout = sound();
        c.change(layout);
        const RoadSort::RecordFault fault = layout.findFault();
        // The path is compared exactly; the reason text just helps to read a failure.
        EXPECT_EQ(fault.path, c.path) << c.what << ": " << fault.reason;
    }
}

TEST(CarRoadTestLevelsTest, EachShippedLevelLaysOutItsRecordAndItsRoutesOpenEveryGate) {
    // Declared before the engine, so it is destroyed after it.
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    for (int n = 1; n <= kShippedLevels; ++n) {
        // Adds the level number to the failure messages from this pass.
        SCOPED_TRACE(n);
        const auto* record =
            engine::Resources::load<RoadSort::CarRoadLevelRecord>(RoadSort::carRoadTestRecordPath(n));
        ASSERT_NE(record, nullptr);
        ASSERT_FALSE(record->rejected);
        const Layout& layout = record->layout;
        const engine::GameObject* made =
            engine::Resources::load<engine::GameObject>(RoadSort::carRoadTestLevelPath(n));
        ASSERT_NE(made, nullptr);
        // The loaded object is a const template; the test plays on an instance of it, which it can
        // destroy.
        auto* level = engine::instantiate(*made)->getComponent<RoadSort::RoadSortLevel>();
        ASSERT_NE(level, nullptr);
        engine.runFrames(15, 1.0f / 60.0f);
        ASSERT_EQ(level->entrancePoints.size(), layout.entrances.size());
        EXPECT_EQ(level->getComponentsInChildren<RoadSort::RoadStopSign>().size(), layout.stopSigns.size());
        const auto stops = level->getComponentsInChildren<RoadSort::PedestrianPickUpCellBehavior>();
        ASSERT_EQ(stops.size(), layout.busStops.size());
        // Stops and record entries are paired by index, so this also expects the level to keep the
        // record's order.
        for (size_t i = 0; i < stops.size(); ++i) {
            // The cast gives null for another kind of queue, which the assert then reports.
            const auto* queue = dynamic_cast<RoadSort::PedestrianQueue*>(stops[i]->pedestrianQueue.get());
            ASSERT_NE(queue, nullptr);
            EXPECT_EQ(int(queue->pedestrians.size()), layout.busStops[i].waiting);
        }
        // The reference routes, touched cell by cell, open every gate and start the buses.
        for (const Layout::Entrance& e : layout.entrances) {
            RoadSort::CarEntrancePoint* entrance = nullptr;
            // Colour is enough to find the entrance, because the layout check refuses two
            // entrances of one colour.
            for (const auto& h : level->entrancePoints)
                if (h && h->colorType == e.color) entrance = h.get();
            ASSERT_NE(entrance, nullptr);
            EXPECT_EQ(entrance->busCount, e.busCount);
            for (IntVec2 cell : e.route)
                entrance->handleTouch(cell, {}, true);
            // The false marks the finger lifting, on the cell touched last.
            entrance->handleTouch(e.route.back(), {}, false);
            EXPECT_EQ(entrance->getLastCell(), e.route.back());
        }
        // Checked after the loop, once the roads of all entrances are drawn.
        engine.runFrames(3, 1.0f / 60.0f);
        EXPECT_TRUE(level->simulating);
        engine::destroy(&level->gameObject());
        // Runs a frame after the destroy, before the next level is made.
        engine.runFrames(1, 1.0f / 60.0f);
    }
}

}  // namespace
