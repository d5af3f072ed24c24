/*
 * Sends buses over hand-drawn roads and checks what the cells along the way do to them: stop signs
 * hold a bus, bus stops fill its seats. Entrances and cells are added first, ten frames run so
 * that the buses exist, and then the road is drawn, which starts the simulation. Standing time is
 * measured from outside, by sampling the bus once a frame. Where a decision depends on exact
 * positions, the test places the buses by hand and asks the cell directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/grid/GridPosition.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/roadsort/board/carroad/RoadStopSign.h"
#include "tests/game/roadsort/levels/carroad/CarRoadTestScene.h"

namespace {

using Common::ColorType;
using RoadSort::Car;
using RoadSort::CarEntrancePoint;

// Follows one bus frame by frame: how long it stood (not moving) on each cell it entered.
struct StandWatch {
    // The captureless lambda becomes a plain function pointer that orders cells by x, then y. Time
    // on a cell entered twice adds up in one entry, and a cell the bus did not stand on has no
    // entry.
    std::map<IntVec2, float, bool (*)(IntVec2, IntVec2)> stood{
        [](IntVec2 a, IntVec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }};

    void frame(const Car& car) {
        // Adds one frame at the 1/60 s step of scene.frames, so it must be called once per frame:
        // 15 standing frames read as 0.25 s.
        if (!car.moving) stood[car.currentGridCell] += 1.0f / 60.0f;
    }
    float at(IntVec2 cell) const {
        // Uses find because a const map has no operator[]. A missing cell gives exactly 0, which
        // lets the tests compare with EXPECT_EQ.
        const auto it = stood.find(cell);
        return it == stood.end() ? 0.0f : it->second;
    }
};

// Runs until the bus is gone (or 40 s), watching it.
StandWatch drive(carroad_test::CarRoadTestScene& scene, Car* car) {
    StandWatch watch;
    // The handle turns false when the bus is destroyed and so ends the loop; the raw pointer could
    // not tell.
    const engine::Handle<Car> bus = car;
    // The limit is on engine time, so the frames run before the call count too.
    while (bus && engine::Time::time() < 40.0f) {
        watch.frame(*bus);
        scene.frames(1);
    }
    return watch;
}

RoadSort::RoadStopSign* addStopSign(carroad_test::CarRoadTestScene& scene, IntVec2 cell,
                                    engine::Vector3 facing) {
    auto* object = engine::GameObject::create("StopSign", &scene.level->transform());
    auto* position = object->addComponent<Jam::GridPosition>();
    position->grid = scene.grid;
    position->setCell(cell);
    auto* sign = object->addComponent<RoadSort::RoadStopSign>();
    sign->board = scene.board;
    sign->position = position;
    // Turned before generate runs. The first test shows the mapping: facing (0, 0, 1) becomes the
    // grid normal (0, 1), so world z is the grid's y.
    object->transform().setRotation(engine::Quaternion::lookRotation(facing));
    sign->generate();
    return sign;
}

TEST(RoadStopSignTest, ABusEnteringTheSignsWayStandsAQuarterSecondAndOneFromTheSideDrivesOn) {
    carroad_test::CarRoadTestScene scene;
    CarEntrancePoint* red = scene.addEntrance("Red", 1, 1, ColorType::Red, 1);
    // The bus drives up column 1, so this sign lies along its way while the one on (1, 8) is
    // turned across it.
    addStopSign(scene, {1, 6}, {0, 0, 1});
    addStopSign(scene, {1, 8}, {1, 0, 0});
    scene.frames(10);
    const auto* facing = scene.level->getComponentInChildren<RoadSort::RoadStopSignCellBehavior>();
    ASSERT_NE(facing, nullptr);
    EXPECT_EQ(facing->cell, IntVec2(1, 6));
    EXPECT_EQ(facing->normal, IntVec2(0, 1));
    scene.drawStraight(red);
    scene.frames(2);
    ASSERT_TRUE(scene.level->simulating);
    const StandWatch watch = drive(scene, scene.cars(red).front());
    // Sampling counts whole frames, so the stop may read a frame or two off; the tolerance is two
    // and a half frames.
    EXPECT_NEAR(watch.at({1, 6}), RoadSort::RoadStopSignCellBehavior::kMinimumStopSeconds, 2.5f / 60.0f);
    EXPECT_EQ(watch.at({1, 8}), 0.0f) << "the sign faces across the road";
    EXPECT_EQ(scene.level->successes, 1);
}

TEST(RoadStopSignTest, OnlyABusOfAnotherColourNearTheCrossingHoldsTheBus) {
    carroad_test::CarRoadTestScene scene;
    CarEntrancePoint* red = scene.addEntrance("Red", 1, 1, ColorType::Red, 1);
    CarEntrancePoint* blue = scene.addEntrance("Blue", 5, 0, ColorType::Blue, 1);
    auto* redTwin = scene.addEntrance("Red twin", 3, 3, ColorType::Red, 1);
    // Adds the behavior without a RoadStopSign, so its board, cell and normal are filled in by
    // hand.
    auto* sign = engine::GameObject::create("Sign", &scene.level->transform())
                     ->addComponent<RoadSort::RoadStopSignCellBehavior>();
    sign->board = scene.board;
    sign->cell = {1, 6};
    sign->normal = {0, 1};
    scene.frames(10);
    // Blue's road crosses red's on the cell in front of the sign, (1, 7); red's twin runs through it too.
    scene.drawThrough(blue, {{5, 4}, {5, 7}, {0, 7}, {0, 10}});
    scene.drawThrough(redTwin, {{3, 4}, {3, 7}, {1, 7}, {1, 8}});
    ASSERT_TRUE(scene.holds(blue, {1, 7}) && scene.holds(redTwin, {1, 7}));
    Car* redBus = scene.cars(red).front();
    Car* blueBus = scene.cars(blue).front();
    Car* twinBus = scene.cars(redTwin).front();
    // No frame runs after this point, so the buses keep the distances assigned below.
    for (Car* bus : {blueBus, twinBus}) {
        bus->stop();
        bus->dampedSpeed = 0.0f;
    }
    const float pitch = scene.grid->totalCellSize();
    // Measured along the given entrance's own road, since the same cell lies at a different
    // distance on each.
    const auto crossingOn = [&](const CarEntrancePoint* e) {
        return e->getRoad()->bezierPath->path().getClosestDistanceAlongPath(
            scene.grid->getWorldCellPosition({1, 7}, true, true));
    };
    const float d = crossingOn(blue);
    twinBus->currentDistance = crossingOn(redTwin);
    struct Case {
        float offsetCells;
        bool holds;
    };
    // Before the crossing (moving toward it) up to 3 cell sizes, past it up to 1.5.
    for (const Case& c :
         {Case{-2.9f, true}, Case{-3.1f, false}, Case{0.0f, true}, Case{1.4f, true}, Case{1.6f, false}}) {
        // The five offsets sit just inside and just outside both limits: -2.9 and 1.4 hold, -3.1
        // and 1.6 do not.
        blueBus->currentDistance = d + c.offsetCells * pitch;
        EXPECT_EQ(sign->shouldCarStop(redBus), c.holds) << c.offsetCells << " cells";
    }
    // The last case left blue 1.6 cells past the crossing, out of range, while the twin stands on
    // it.
    EXPECT_FALSE(sign->shouldCarStop(twinBus)) << "the twin itself is red, the blue one is far";
    blueBus->currentDistance = d;
    EXPECT_TRUE(sign->shouldCarStop(twinBus));
    blueBus->currentDistance = d - 10.0f * pitch;
    EXPECT_FALSE(sign->shouldCarStop(redBus)) << "a bus of the same colour on the crossing never holds";
}

TEST(PedestrianPickUpTest, BusesOfTheStopsColourTakeItsPedestriansUntilTheSeatsRunOut) {
    carroad_test::CarRoadTestScene scene;
    CarEntrancePoint* red = scene.addEntrance("Red", 1, 1, ColorType::Red, 1);
    // Four stops in a row give the bus one case each: nobody waiting, its own colour, another
    // colour, and its own colour once the seats are gone.
    scene.addBusStop({1, 5}, ColorType::Red, 0);
    carroad_test::TestQueue* crowd = scene.addBusStop({1, 6}, ColorType::Red, 5).second;
    carroad_test::TestQueue* blueQueue = scene.addBusStop({1, 7}, ColorType::Blue, 2).second;
    carroad_test::TestQueue* lateQueue = scene.addBusStop({1, 8}, ColorType::Red, 1).second;
    // A copy, because getNextPedestrian erases from the queue's list as the bus fills.
    const std::vector<RoadSort::PathAgentVisual*> crowdBefore = crowd->waiting;
    scene.frames(10);
    scene.drawStraight(red);
    scene.frames(2);
    ASSERT_TRUE(scene.level->simulating);
    Car* bus = scene.cars(red).front();
    // seatCount is the number of free seats: it falls from 3 to 0 over three boardings.
    ASSERT_EQ(bus->seatCount, 3);
    const engine::Handle<Car> handle = bus;
    StandWatch watch;
    // Ends on (1, 9), past the last stop, while the bus still exists to be inspected. The handle
    // is tested first so that a destroyed bus is not read.
    while (handle && bus->currentGridCell != IntVec2(1, 9) && engine::Time::time() < 30.0f) {
        watch.frame(*bus);
        scene.frames(1);
    }
    ASSERT_TRUE(handle);
    EXPECT_EQ(watch.at({1, 5}), 0.0f) << "an empty queue lets the bus drive on";
    EXPECT_GE(watch.at({1, 6}), 3 * RoadSort::PedestrianPickUpCellBehavior::kBoardingSeconds);
    EXPECT_EQ(watch.at({1, 7}), 0.0f) << "a stop of another colour";
    EXPECT_EQ(watch.at({1, 8}), 0.0f) << "a full bus";
    EXPECT_EQ(bus->seatCount, 0);
    ASSERT_EQ(bus->seatedPedestrians.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bus->seatedPedestrians[i].get(), crowdBefore[i]) << "boarding order";
        EXPECT_EQ(crowdBefore[i]->transform().parent(), bus->seats[i].get());
        EXPECT_TRUE(static_cast<carroad_test::WavingVisual*>(crowdBefore[i])->seated);
    }
    EXPECT_EQ(crowd->waiting.size(), 2u) << "the extra ones stay queued";
    EXPECT_EQ(blueQueue->handedOver + lateQueue->handedOver, 0);
    EXPECT_EQ(lateQueue->waiting.size(), 1u);
}

TEST(PedestrianPickUpTest, ABusWithFewerSeatsThanPassengersPutsTheRestOnItsLastSeat) {
    carroad_test::CarRoadTestScene scene;
    CarEntrancePoint* red = scene.addEntrance("Red", 1, 1, ColorType::Red, 1);
    scene.frames(10);
    Car* bus = scene.cars(red).front();
    // More free places than the three seat objects. Riders 0, 1 and 2 get their own seat; riders 3
    // and 4 share seat 2, which is what std::min(i, 2) expresses.
    bus->seatCount = 5;
    std::vector<carroad_test::WavingVisual*> riders;
    for (int i = 0; i < 5; ++i) {
        riders.push_back(engine::GameObject::create("Rider")->addComponent<carroad_test::WavingVisual>());
        bus->equipPedestrian(riders.back());
    }
    ASSERT_EQ(bus->seats.size(), 3u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(riders[size_t(i)]->transform().parent(), bus->seats[size_t(std::min(i, 2))].get()) << i;
    // Five riders have used up the count of 5.
    EXPECT_FALSE(bus->canEquipPedestrian());
}

}  // namespace
