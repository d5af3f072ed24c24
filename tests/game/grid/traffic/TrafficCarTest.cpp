/*
 * Plays out the life of traffic cars: spawning, driving, leaving the screen, crashing and
 * vanishing. Cars stand under spawn points below a level and drive along the spawn point's forward
 * axis. The registry object holds references to the car and explosion templates, which the fixture
 * registers under the same paths. Some tests call drive or crash directly to pin down a rule;
 * others let frames and physics bring it about. Cars meant to last start off screen at x = -20 and
 * drive away, so that they never count as having appeared.
 */
#include "game/grid/traffic/TrafficCar.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/grid/traffic/CarSpawnPoint.h"
#include "game/grid/traffic/TrafficLevel.h"
#include "game/grid/traffic/TrafficPrefRefs.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using engine::Vector3;
using Traffic::Car;

// These paths link the registry's references to the fixture's templates, so both sides must use
// the same strings.
constexpr const char* kCarPath = "tests/traffic/car";
constexpr const char* kExplosionPath = "tests/traffic/explosion";

// An orthographic camera looking along +z at the plane z = 0: x in about -2.8 .. 2.8 and y in -5 .. 5
// are on screen at 540x960.
class TrafficCarTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 50.0f;

    void SetUp() override {
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform().setPosition({0, 0, -10});
        auto* camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        level = engine::GameObject::create("Level")->addComponent<TrafficLevel>();
        refs = engine::GameObject::create("Refs")->addComponent<Traffic::TrafficPrefRefs>();
        refs->car = engine::AssetRef<engine::GameObject>(std::string(kCarPath));
        refs->carExplisionEffect = engine::AssetRef<engine::GameObject>(std::string(kExplosionPath));
    }

    // A spawn point at `position` facing `yaw` degrees about y, under the level.
    engine::Transform* spawnPoint(Vector3 position, float yaw) {
        engine::GameObject* point = engine::GameObject::create("Spawn", &level->transform());
        point->transform().setPosition(position);
        point->transform().setRotation(engine::Quaternion::euler(0, yaw, 0));
        return &point->transform();
    }
    // A car of speed 3 under `parent`, initialised as at the level's start.
    Car* car(engine::Transform* parent, bool withBody = false) {
        // Without a body the car has no collider either, so it can crash only through a direct
        // call.
        engine::GameObject* object = engine::GameObject::create("Car", parent);
        object->transform().setLocalPosition(Vector3::zero());
        if (withBody) {
            auto* body = object->addComponent<engine::Rigidbody>();
            // With gravity off, a change in height can come only from a crash.
            body->setUseGravity(false);
            object->addComponent<engine::BoxCollider>();
        }
        Car* c = object->addComponent<Car>();
        c->speed = 3.0f;
        // Initialised by hand so the car is ready as soon as it is returned, without waiting for a
        // frame.
        c->forceInitialize();
        return c;
    }
    void seconds(float s) { engine.runFrames(int(s / kFrame + 0.5f), kFrame); }

    engine::LogCapture log;
    engine::Engine engine;
    // Declared after the engine, so the templates are destroyed before it.
    gametest::ScopedTemplate carTemplate{
        kCarPath, [](engine::GameObject& root) { root.addComponent<Car>()->speed = 3.0f; }};
    gametest::ScopedTemplate explosionTemplate{kExplosionPath,
                                               [](engine::GameObject& root) { root.setName("Explosion"); }};
    TrafficLevel* level = nullptr;
    Traffic::TrafficPrefRefs* refs = nullptr;
};

TEST_F(TrafficCarTest, DrivesAtItsSpeedAlongTheSpawnPointsForwardAxis) {
    Car* c = car(spawnPoint({-2, 1, 0}, 90));  // forward is +x
    EXPECT_EQ(c->level.get(), level);
    const float start = engine::Time::fixedTime();
    seconds(1.0f);
    const float elapsed = engine::Time::fixedTime() - start;
    ASSERT_GT(elapsed, 0.9f);
    // After one second the car is near x = 1, still on screen, so it has not removed itself. The
    // fixed clock gives the exact time driven.
    EXPECT_NEAR(c->transform().position().x, -2.0f + 3.0f * elapsed, 1e-3f);
    EXPECT_NEAR(c->transform().position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(c->transform().position().z, 0.0f, 1e-4f);
}

TEST_F(TrafficCarTest, AnUnsoundAuthoredSpeedIsBounded) {
    Car* stray = car(spawnPoint({-20, 0, 0}, 90));
    // NaN fails every ordering comparison, so an ordinary clamp can let it through; it has to be
    // treated as standing still.
    stray->speed = std::numeric_limits<float>::quiet_NaN();
    Car* racer = car(spawnPoint({-20, 0, 5}, 90));
    racer->speed = 1e30f;
    stray->drive(0.1f);
    // The huge speed is cut to kMaxSpeed, so a step of 0.1 s covers a tenth of that.
    racer->drive(0.1f);
    EXPECT_EQ(stray->transform().position(), (Vector3{-20, 0, 0}));
    EXPECT_NEAR(racer->transform().position().x, -20.0f + Car::kMaxSpeed * 0.1f, 1e-2f);
}

TEST_F(TrafficCarTest, OnlyACarThatWasOnScreenDestroysItselfWhenItLeaves) {
    // Handles turn empty once their object is destroyed, where a plain pointer would dangle.
    engine::Handle<Car> seen = car(spawnPoint({0, 0, 0}, 90));
    engine::Handle<Car> never = car(spawnPoint({-20, 0, 0}, -90));
    // The first car is now near x = 0.6, in view, and that is what allows it to be removed later.
    seconds(0.2f);
    EXPECT_TRUE(seen->didAppearOnScreen);
    EXPECT_FALSE(never->didAppearOnScreen);
    seconds(3.0f);  // the first is at x > 9 now, the second still further off screen
    EXPECT_FALSE(seen);
    ASSERT_TRUE(never);
    EXPECT_FALSE(never->destroyed);
}

TEST_F(TrafficCarTest, SpawnPointsCreateTheRegistrysCarEverySpawnDelay) {
    // Spawned cars take over this heading and stay off screen, so none removes itself and the
    // child count shows just the spawns.
    engine::Transform* point = spawnPoint({-20, 0, 0}, -90);
    auto* spawner = point->gameObject().addComponent<Traffic::CarSpawnPoint>();
    spawner->spawnDelay = 0.5f;
    spawner->forceInitialize();
    // The first car arrives after a full delay and not at the start: none at 0.4 s, one at 0.6 s,
    // two at 1.1 s.
    seconds(0.4f);
    EXPECT_EQ(point->childCount(), 0);
    seconds(0.2f);
    EXPECT_EQ(point->childCount(), 1);
    seconds(0.5f);
    ASSERT_EQ(point->childCount(), 2);
    EXPECT_NE(point->getChild(0)->gameObject().getComponent<Car>(), nullptr);
}

TEST_F(TrafficCarTest, ASpawnPointWithoutACarTemplateLogsOnceAndSpawnsNothing) {
    refs->car = engine::AssetRef<engine::GameObject>();
    engine::Transform* point = spawnPoint({0, 0, 0}, 0);
    auto* spawner = point->gameObject().addComponent<Traffic::CarSpawnPoint>();
    EXPECT_EQ(spawner->spawnCar(), nullptr);
    // The second attempt fails just as the first did but adds no further message.
    EXPECT_EQ(spawner->spawnCar(), nullptr);
    EXPECT_EQ(point->childCount(), 0);
    EXPECT_EQ(log.count("no car template"), 1u);
}

// One row of the crash rule. The rows place the minimum age between 1.5 and 2.1 s and refuse a car
// that has already crashed into somebody else.
struct CrashCase {
    std::string name;
    float ageSeconds;            // of both cars when they meet
    bool otherCrashedIntoThird;  // the other car already crashed into a third car
    bool crashes;
};

class TrafficCrashTest : public TrafficCarTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(TrafficCrashTest, CarsCrashOnlyWhenOldEnoughAndTheOtherIsFree) {
    const CrashCase& c = GetParam();
    // The three cars drive side by side, 5 apart in z and without colliders, so the call below is
    // their only crash.
    Car* a = car(spawnPoint({-20, 0, 0}, -90));
    Car* b = car(spawnPoint({-20, 0, 5}, -90));
    Car* third = car(spawnPoint({-20, 0, 10}, -90));
    seconds(c.ageSeconds);
    if (c.otherCrashedIntoThird) {
        // The state is set by hand, so the other car is taken without a real crash and its
        // effects.
        b->crashed = true;
        b->otherCrashedCar = third;
    }
    a->crash(*b);
    EXPECT_EQ(a->crashed, c.crashes);
    EXPECT_EQ(a->otherCrashedCar.get() == b, c.crashes);
}

// The generator puts the name into the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TrafficCrashTest,
                         ::testing::Values(CrashCase{"Young", 1.5f, false, false},
                                           CrashCase{"OldEnough", 2.1f, false, true},
                                           CrashCase{"OtherTaken", 2.1f, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TrafficCarTest, ACrashThrowsTheCarShowsTheExplosionBesideItAndShrinksItAway) {
    Car* a = car(spawnPoint({-20, 0, 0}, -90), true);
    Car* b = car(spawnPoint({-20, 0, 5}, -90), true);
    // Old enough to crash together with the two; spawned now since the crashed car may be gone 1.5 s after
    // its crash.
    Car* c = car(spawnPoint({-20, 0, 10}, -90));
    seconds(2.1f);
    const Vector3 where = a->transform().position();
    a->crash(*b);
    ASSERT_TRUE(a->crashed);
    engine::Transform* explosion = nullptr;
    // The explosion is placed under the level and not under the car. It is found by the beginning
    // of its name, which allows for a suffix on the copy.
    for (int i = 0; i < level->transform().childCount(); ++i)
        if (level->transform().getChild(i)->gameObject().name().rfind("Explosion", 0) == 0)
            explosion = level->transform().getChild(i);
    ASSERT_NE(explosion, nullptr);
    // The effect stands one unit off on each axis and keeps no rotation, although the car faces
    // -90 degrees.
    EXPECT_NEAR(Vector3::distance(explosion->position(), where + Vector3{1, 1, 1}), 0.0f, 1e-4f);
    EXPECT_EQ(explosion->rotation(), engine::Quaternion::identity());

    seconds(0.1f);
    EXPECT_GT(a->transform().position().y, where.y);  // thrown up, no longer driven

    // A crashed car does not crash again; a car it did not hit cannot crash into it, the one it hit can.
    a->crash(*c);
    // Its partner is still the first car it hit, not the later one.
    EXPECT_EQ(a->otherCrashedCar.get(), b);
    c->crash(*a);
    EXPECT_FALSE(c->crashed);
    // The hit car may answer because the other's partner is itself. Without this exception, one of
    // two colliding cars would always be refused.
    b->crash(*a);
    EXPECT_TRUE(b->crashed);

    engine::Handle<Car> gone = a;
    // With the 0.1 s above, 4.7 s have passed since the crash, beyond the longest case of 4.5 s.
    seconds(4.6f);  // at most 1 + 3 s of wait and 0.5 s of shrinking
    EXPECT_FALSE(gone);
    EXPECT_EQ(log.count("Exception"), 0u);
}

TEST_F(TrafficCarTest, TwoCarsDrivingIntoEachOtherCrashThroughTheirContact) {
    // 14 apart at 3 + 3 units a second: they touch after about 2.2 s, old enough to crash.
    Car* a = car(spawnPoint({-40, 0, 0}, 90), true);
    Car* b = car(spawnPoint({-26, 0, 0}, -90), true);
    // Stops about 0.8 s after the contact, before the earliest removal 1.5 s after a crash, so
    // both pointers are still valid.
    seconds(3.0f);
    EXPECT_TRUE(a->crashed);
    EXPECT_TRUE(b->crashed);
    // Whichever car handles the contact first, the other must still be able to crash into it, so
    // each ends up naming the other.
    EXPECT_EQ(a->otherCrashedCar.get(), b);
    EXPECT_EQ(b->otherCrashedCar.get(), a);
}

}  // namespace
