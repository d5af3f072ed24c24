/*
 * Follows buses from their spawn on the ramp to the end of the exit road, through queueing,
 * crashes, boosts, braking and missing parts. A test builds a scene, runs frames until the first
 * buses exist, and then either draws the roads and lets the simulation run or sets fields on a bus
 * and calls a single method. Time advances just through the scene's frames and seconds calls, so
 * the Time::time() limits end a loop whose awaited event does not come. Car pointers are good
 * while the bus lives; a Handle is used where its destruction is expected.
 */
#include "game/roadsort/board/carroad/Car.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/roadsort/levels/CarRoadTemplates.h"
#include "game/util/PrefabUtils.h"
#include "tests/game/roadsort/levels/carroad/CarRoadTestScene.h"

namespace {

using Common::ColorType;
using RoadSort::Car;
using RoadSort::CarEntrancePoint;

// The smallest distance kept between two buses on the ramp: one bus length plus a gap of 1.
constexpr float kSpacing = RoadSort::CarRoadTemplates::kBusLength + 1.0f;

// Counts lines equal to the whole text, so a line that merely contains it is left out.
int linesSaying(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const std::string& t : log.texts())
        n += t == text ? 1 : 0;
    return n;
}

TEST(CarSpawnTest, BusesQueueOnTheRampUntilTheSimulationAndLaterOnesDriveOnAtOnce) {
    // A ramp of eight cells before the board.
    carroad_test::CarRoadTestScene scene(8);
    CarEntrancePoint* red = scene.addEntrance("Red", 1, 1, ColorType::Red, 4);
    RoadSort::RoadCarSpawner* spawner = nullptr;
    std::vector<float> spawnTimes;
    // Steps a single frame at a time so that each spawn is noticed in the frame it happens, while
    // the new bus is still near the path's origin.
    for (int frame = 0; frame < 14 * 60; ++frame) {
        scene.frames(1);
        spawner = red->roadCarSpawner.get();
        // Skips the frames before the spawner exists and those without a new bus, so the checks
        // below run once per spawn.
        if (!spawner || red->spawnedBusCount == int(spawnTimes.size())) continue;
        spawnTimes.push_back(engine::Time::time());
        const std::vector<Car*> cars = scene.cars(red);
        // Nothing has left the ramp yet, so the living buses and the spawn count must agree.
        ASSERT_EQ(int(cars.size()), red->spawnedBusCount);
        // The spot was clear of every earlier bus by the bus's length plus 1.
        for (size_t i = 0; i + 1 < cars.size(); ++i)
            EXPECT_GE(engine::Vector3::distance(cars[i]->transform().position(), spawner->pathOrigin),
                      kSpacing - 1e-3f)
                << "bus " << i << " at spawn " << cars.size();
    }
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->carSize.z, RoadSort::CarRoadTemplates::kBusLength);
    ASSERT_EQ(spawnTimes.size(), 3u) << "the fourth does not fit on the ramp";
    // Spawns are at least half a second apart; the small slack absorbs float rounding.
    for (size_t i = 1; i < spawnTimes.size(); ++i)
        EXPECT_GE(spawnTimes[i] - spawnTimes[i - 1], 0.5f - 1e-4f);

    // They wait at the board's edge, each a bus length plus 1 behind the one before.
    const std::vector<Car*> waiting = scene.cars(red);
    std::vector<float> before;
    for (const Car* car : waiting)
        before.push_back(car->getDistanceOnPath());
    // Unchanged distances after two seconds show that the queue is at rest rather than creeping
    // forward.
    scene.seconds(2.0f);
    for (size_t i = 0; i < waiting.size(); ++i) {
        EXPECT_NEAR(waiting[i]->getDistanceOnPath(), before[i], 1e-4f) << "bus " << i;
        EXPECT_FALSE(waiting[i]->allowMovingOntoTheBoard);
    }
    // No road is drawn yet, so the path ends with the ramp. The first bus must have come within
    // 0.1 of its waiting point, kBoardUnderEndDistance before that end.
    EXPECT_GT(before[0], waiting[0]->pathLength - Car::kBoardUnderEndDistance - 0.1f);
    // The upper bound on the gap: the second bus must have closed up, not stopped far behind.
    EXPECT_LT(before[0] - before[1], kSpacing + 0.1f);

    scene.drawStraight(red);
    scene.frames(2);
    ASSERT_TRUE(scene.level->simulating);
    scene.seconds(1.0f);
    EXPECT_GT(waiting[0]->getDistanceOnPath(), before[0] + 0.3f) << "the simulation lets them onto the board";
    // The fourth bus can spawn once those ahead have rolled onto the board and cleared the origin.
    while (red->spawnedBusCount < 4 && engine::Time::time() < 40.0f)
        scene.frames(1);
    ASSERT_EQ(red->spawnedBusCount, 4);
    // The newest bus is the last in the list.
    Car* late = scene.cars(red).back();
    EXPECT_TRUE(late->allowMovingOntoTheBoard) << "a bus spawned during the simulation drives on at once";
    while (scene.level->successes == 0 && engine::Time::time() < 80.0f)
        scene.frames(1);
    EXPECT_EQ(scene.level->successes, 1);
    EXPECT_EQ(red->exitedBusCount, 4);
    EXPECT_EQ(scene.level->failures, 0);
}

TEST(CarRunTest, TheLevelSucceedsOnceEveryBusIsOutAlsoWhenOneLeavesBeforeTheLastSpawns) {
    carroad_test::CarRoadTestScene scene;
    CarEntrancePoint* red = scene.addEntrance("Red", 1, 1, ColorType::Red, 3);
    CarEntrancePoint* blue = scene.addEntrance("Blue", 5, 5, ColorType::Blue, 1);
    scene.frames(10);
    scene.drawStraight(red);
    scene.drawStraight(blue);
    scene.frames(2);
    ASSERT_TRUE(scene.level->simulating);
    // The first red bus hurries, so it is out before the third is spawned.
    ASSERT_EQ(scene.cars(red).size(), 1u);
    // The boost test shows a bus's usual speed to be 1, so this one is six times as fast.
    scene.cars(red).front()->speed = 6.0f;
    // Holds -1 until a bus is out, then the number spawned in that first frame. The exit count
    // checked below makes sure that it was really set.
    int spawnedAtFirstExit = -1;
    while (scene.level->successes == 0 && engine::Time::time() < 60.0f) {
        scene.frames(1);
        if (spawnedAtFirstExit < 0 && red->exitedBusCount > 0) spawnedAtFirstExit = red->spawnedBusCount;
    }
    EXPECT_EQ(scene.level->successes, 1);
    EXPECT_EQ(scene.level->failures, 0);
    EXPECT_LT(spawnedAtFirstExit, 3);
    // busCount is not counted down; spawnedBusCount and exitedBusCount count up towards it.
    EXPECT_EQ(red->busCount, 3) << "the authored count is the spawn total";
    EXPECT_EQ(red->spawnedBusCount, 3);
    EXPECT_EQ(red->exitedBusCount, 3);
    EXPECT_EQ(blue->exitedBusCount, 1);
    // Success may come while the last bus is still on its exit road, so the scene runs on until
    // the buses are gone.
    scene.seconds(10.0f);
    EXPECT_TRUE(scene.cars(red).empty() && scene.cars(blue).empty()) << "buses leave at the exit road's end";
}

// Sets up one bus each on two entrances in columns 1 and 5. No road is drawn, so the buses stay on
// their ramps, well apart, until a test moves one onto the other.
class CarCrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        red = scene.addEntrance("Red", 1, 1, ColorType::Red, 3);
        blue = scene.addEntrance("Blue", 5, 5, ColorType::Blue, 2);
        scene.frames(10);
        // These asserts guard the front() calls below, which need a bus in each list.
        ASSERT_EQ(scene.cars(red).size(), 1u);
        ASSERT_EQ(scene.cars(blue).size(), 1u);
        redBus = scene.cars(red).front();
        blueBus = scene.cars(blue).front();
    }
    // Puts the blue bus where it overlaps the red one.
    void pushTogether() {
        const engine::Vector3 at = redBus->transform().position() + engine::Vector3{0.3f, 0.0f, 0.0f};
        // The transform and the physics body are both moved, so that the contact happens where the
        // bus is shown.
        blueBus->transform().setPosition(at);
        blueBus->rb->setPosition(at);
    }
    // Recognises the effect by its child named Flash. It looks at direct children of the level and
    // gives null when there is none.
    engine::GameObject* explosion() const {
        for (engine::Transform* child : scene.level->transform().children())
            if (child->find("Flash")) return &child->gameObject();
        return nullptr;
    }

    carroad_test::CarRoadTestScene scene;
    CarEntrancePoint* red = nullptr;
    CarEntrancePoint* blue = nullptr;
    Car* redBus = nullptr;
    Car* blueBus = nullptr;
};

TEST_F(CarCrashTest, YoungBusesAndBusesOfOneEntranceDoNotCrash) {
    // The buses are about ten frames old here, far below the age of 2 s from which they can crash.
    pushTogether();
    scene.frames(5);
    EXPECT_FALSE(redBus->crashed || blueBus->crashed) << "younger than 2 s";

    scene.seconds(2.0f);
    // Made from the template rather than by the spawner, so it can be given the red entrance by
    // hand.
    auto* sibling = PrefabUtils::instantiatePrefab(*scene.refs->car.get(), &scene.level->transform())
                        ->getComponent<Car>();
    sibling->entrancePoint = red;
    // Makes the sibling five seconds older, past the age limit, so that the shared entrance alone
    // decides the next check.
    sibling->creationTimestamp -= 5.0f;
    EXPECT_FALSE(sibling->canCrash(redBus)) << "one entrance";
    EXPECT_TRUE(sibling->canCrash(blueBus));
    // A bus that has already crashed can be crashed into just by the partner it recorded. That
    // still lets both sides of one collision register, but keeps a third bus out.
    blueBus->crashed = true;
    blueBus->otherCrashedCar = sibling;
    EXPECT_FALSE(redBus->canCrash(blueBus)) << "the other crashed into a third bus";
    blueBus->otherCrashedCar = redBus;
    EXPECT_TRUE(redBus->canCrash(blueBus));
    EXPECT_EQ(scene.level->failures, 0);
}

TEST_F(CarCrashTest, BusesOfTwoEntrancesCrashOnContactAndTheLevelFailsLater) {
    // Takes both buses past the age of 2 s before they touch.
    scene.seconds(2.1f);
    const engine::Vector3 redAt = redBus->transform().position();
    pushTogether();
    // Contact is found by the physics, not by the move itself, so it gets up to ten frames to
    // show.
    for (int i = 0; i < 10 && !redBus->crashed; ++i)
        scene.frames(1);
    ASSERT_TRUE(redBus->crashed);
    EXPECT_TRUE(blueBus->crashed);
    EXPECT_EQ(redBus->otherCrashedCar.get(), blueBus);
    EXPECT_EQ(blueBus->otherCrashedCar.get(), redBus);
    EXPECT_FALSE(redBus->moving);
    engine::GameObject* effect = explosion();
    ASSERT_NE(effect, nullptr);
    const engine::Vector3 offset = effect->transform().position() - redAt;
    // Either bus may be the one that places the effect. Blue stands 0.3 to the side of red, so the
    // second test takes that off before comparing with (1, 1, 1).
    const bool nearOne =
        engine::Vector3::distance(offset, {1.0f, 1.0f, 1.0f}) < 0.5f ||
        engine::Vector3::distance(offset - engine::Vector3{0.3f, 0.0f, 0.0f}, {1, 1, 1}) < 0.5f;
    EXPECT_TRUE(nearOne) << "at a bus's position + (1, 1, 1)";

    // Taken while the bus exists; redBus itself must not be read after the bus has shrunk away.
    const engine::Handle<Car> crashed = redBus;
    // Together with the next wait this brackets the delay: the failure is reported between 1.3 s
    // and 1.7 s after the crash was seen.
    scene.seconds(1.3f);
    EXPECT_EQ(scene.level->failures, 0);
    scene.seconds(0.4f);
    EXPECT_EQ(scene.level->failures, 1);
    EXPECT_TRUE(red->roadCarSpawner->stopped && blue->roadCarSpawner->stopped);
    // Read after the failure, so any later spawn would show as a difference five seconds on.
    const int redSpawned = red->spawnedBusCount;
    const int blueSpawned = blue->spawnedBusCount;
    scene.seconds(5.0f);
    EXPECT_FALSE(crashed) << "the crashed bus shrank away";
    EXPECT_EQ(red->spawnedBusCount, redSpawned) << "no bus after the failure";
    EXPECT_EQ(blue->spawnedBusCount, blueSpawned);
    // The count would still allow a bus, so it is the stopped flag that holds the spawner back.
    EXPECT_TRUE(scene.cars(red).size() < 2u && red->canSpawnCar()) << "spawning stopped, not the count";
    EXPECT_EQ(linesSaying(scene.log, "end"), 2) << "once per spawner";
    // Two buses crashed, yet the level fails a single time.
    EXPECT_EQ(scene.level->failures, 1);
}

TEST(CarRoadFaultsTest, ABusWithoutACollidedBodyOrRoadLogsOnceAndStands) {
    carroad_test::CarRoadTestScene scene;
    // With a bus count of 0 the entrance supplies a road but no bus of its own.
    CarEntrancePoint* red = scene.addEntrance("Red", 1, 1, ColorType::Red, 0);
    scene.frames(10);
    auto* object = engine::GameObject::create("Bare", &scene.level->transform());
    // A bare Car without the template's parts, so it has no box collider.
    auto* bare = object->addComponent<Car>();
    bare->entrancePoint = red;
    bare->orientToPathOrigin();
    bare->moving = true;
    const engine::Vector3 at = bare->transform().position();
    scene.frames(30);
    EXPECT_EQ(bare->transform().position(), at);
    // Thirty frames pass, so a count of 1 shows that the message is not repeated each frame.
    EXPECT_EQ(scene.log.count("Car: the bus has no box collider; it stops"), 1u);

    // A bus at the end of its entrance road whose exit has no road stops there.
    auto* lost = PrefabUtils::instantiatePrefab(*scene.refs->car.get(), &scene.level->transform())
                     ->getComponent<Car>();
    // No frame runs after this, so the entrance gets just the parts assigned here: a road drawn
    // from three cells, and an exit without one.
    auto* other = engine::GameObject::create("Other")->addComponent<CarEntrancePoint>();
    other->exit = engine::GameObject::create("Other exit")->addComponent<RoadSort::CarExitPoint>();
    other->board = scene.board;
    other->roadDrawer = PrefabUtils::newGameObjectWithComponent<RoadSort::RoadDrawer>(
        &scene.level->transform(), "RoadDrawer");
    other->roadDrawer->board = scene.board;
    const std::vector<IntVec2> cells{{5, 4}, {5, 5}, {5, 6}};
    other->roadDrawer->drawRoad(cells, false, {}, false, false);
    lost->entrancePoint = other;
    lost->orientToPathOrigin();
    // The path is optional, and pathLength below is read from it, so it has to exist first.
    ASSERT_TRUE(lost->path.has_value());
    // Standing at the very end of the entrance road, the bus must look for the exit road on its
    // next orientation, which is the call under test.
    lost->currentDistance = lost->pathLength;
    lost->moving = true;
    lost->orientToCurrentDistance();
    EXPECT_FALSE(lost->moving);
    EXPECT_FALSE(lost->allowMoving);
    EXPECT_EQ(scene.log.count("Car: the exit road is not built; the bus stops"), 1u);
}

}  // namespace

namespace {

TEST(CarBoostTriggerTest, ASecondBusTakesTheBoostOverAndTheFirstKeepsItsSpeed) {
    carroad_test::CarRoadTestScene scene;
    CarEntrancePoint* red = scene.addEntrance("Red", 1, 1, ColorType::Red, 1);
    CarEntrancePoint* blue = scene.addEntrance("Blue", 5, 5, ColorType::Blue, 1);
    scene.frames(10);
    Car* first = scene.cars(red).front();
    Car* second = scene.cars(blue).front();
    auto* trigger = engine::GameObject::create("Boost", &scene.level->transform())
                        ->addComponent<RoadSort::CarBoostTrigger>();
    const auto enter = [&](Car* car) {
        // Calls the handler directly with the bus's own collider, so the trigger needs no shape
        // and the buses need not touch it.
        trigger->onTriggerEnter(*car->gameObject().getComponentInChildren<engine::Collider>());
    };
    enter(first);
    EXPECT_FLOAT_EQ(trigger->originalCarSpeed, 1.0f);
    EXPECT_FLOAT_EQ(first->speed, 3.0f);
    scene.frames(6);
    // A tenth of a second after the boost to 3 the speed has begun to fall but is still above 2.5.
    const float decayed = first->speed;
    EXPECT_LT(decayed, 3.0f);
    EXPECT_GT(decayed, 2.5f);
    // The trigger follows one bus at a time: from here on it lowers the second bus's speed and
    // leaves the first at the value saved above.
    enter(second);
    EXPECT_FLOAT_EQ(second->speed, 3.0f) << "boosted from the first bus's speed";
    scene.frames(6);
    // Equal to the saved value, so the decay really ended for the first bus instead of merely
    // slowing.
    EXPECT_FLOAT_EQ(first->speed, decayed) << "the first keeps its boosted speed";
    EXPECT_LT(second->speed, 3.0f);
    // The boost decays down to the remembered speed and lets the bus go.
    scene.seconds(3.0f);
    EXPECT_FLOAT_EQ(second->speed, 1.0f);
    // An empty handle shows that the trigger has let go and will not change the speed further.
    EXPECT_EQ(trigger->car.get(), nullptr);
}

TEST(CarDrivingTest, TheDampedSpeedRisesToTheSpeedAndDoesNotFallWhileMoving) {
    carroad_test::CarRoadTestScene scene;
    CarEntrancePoint* red = scene.addEntrance("Red", 1, 1, ColorType::Red, 1);
    scene.frames(10);
    scene.drawStraight(red);
    scene.frames(2);
    Car* bus = scene.cars(red).front();
    bus->speed = 2.0f;
    // One second is enough for the damped speed to climb to 2, which the braking below starts
    // from.
    scene.frames(60);
    EXPECT_FLOAT_EQ(bus->dampedSpeed, 2.0f);
    // Halves the target while the bus drives on; the damped speed must stay at 2.
    bus->speed = 1.0f;
    scene.frames(10);
    EXPECT_FLOAT_EQ(bus->dampedSpeed, 2.0f) << "it does not fall while the bus moves";
    // Stopped, it slows by a twentieth of its speed a physics step: 40 steps from 2 at a speed of 1.
    bus->moving = false;
    // Each step takes off 1/20 = 0.05, and 2 / 0.05 = 40 steps, which fit in this second.
    scene.seconds(1.0f);
    // The slowing ends at exactly 0 and does not run on into negative speed.
    EXPECT_EQ(bus->dampedSpeed, 0.0f);
    // With the damped speed at 0 the bus must hold this distance over further frames.
    const float stoppedAt = bus->getDistanceOnPath();
    scene.frames(10);
    EXPECT_EQ(bus->getDistanceOnPath(), stoppedAt);
}

}  // namespace
