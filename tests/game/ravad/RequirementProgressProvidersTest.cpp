/*
 * Checks progress providers that turn a rotation, a distance, a contact or a box leaving a zone
 * into a reading from 0 to 1, and a wrapper that rescales another provider from its first usable
 * value. Most tests build a provider on its own object, assign its inputs, start it by a frame or
 * forceInitialize, and then compare readings as the scene changes. Several providers remember
 * their starting state, so the order of setup and of readings matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/ravad/ClampProgressRangeToInitialState.h"
#include "game/ravad/RequireMaxDistanceBetweenObjectProgressProvider.h"
#include "game/ravad/RequireOutsideOfBoundsProgressProvider.h"
#include "game/ravad/RequireRotationProgressProvider.h"
#include "game/ravad/RequireTriggerCollisionProgressProvider.h"

namespace {

// Returns whatever `value` the test last wrote, which lets the wrapper be tested without a scene.
class ScriptedProgress : public ProgressProvider {
    PP_TYPE_INLINE(ScriptedProgress, ProgressProvider)
  public:
    float value = 0;
    void initialize() override {}
    float getProgress() override { return value; }
};

class RequirementTest : public ::testing::Test {
  protected:
    engine::Transform* object(const char* name, engine::Vector3 position = {}) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->transform().setPosition(position);
        return &o->transform();
    }
    template <class T>
    T* provider() {
        return engine::GameObject::create("Requirement")->addComponent<T>();
    }

    engine::LogCapture log;
    engine::Engine engine;
};

// One step of a requirement's life: what to change, then the reading expected.
struct Reading {
    std::string what;
    std::function<void()> change;
    float expected;
};

// Applies the changes in list order without resetting in between, so state a provider remembers
// from one reading affects the next. The baseline readings rely on this.
void expectReadings(ProgressProvider& provider, const std::vector<Reading>& readings) {
    for (const Reading& r : readings) {
        r.change();
        EXPECT_NEAR(provider.getProgress(), r.expected, 1e-4f) << r.what;
    }
}

TEST_F(RequirementTest, ReadingsOfEachRequirement) {
    // Rotation with the default 5 degrees of tolerance, turned about y away from the wanted (0, 0, 0).
    auto* rotation = provider<RequireRotationProgressProvider>();
    engine::Transform* turned = object("Turned");
    rotation->targetObject = turned;
    rotation->forceInitialize();
    auto turnTo = [turned](float degrees) {
        // Captures by value because the returned function runs later, after the call that made it
        // has ended.
        return [turned, degrees] { turned->setRotation(engine::Quaternion::euler(0, degrees, 0)); };
    };
    // Beyond the tolerance the reading falls linearly over the remaining 175 degrees: at 92.5 it
    // is 1 - 87.5 / 175 = 0.5. The direction of the turn makes no difference.
    expectReadings(*rotation, {{"on target", turnTo(0), 1},
                               {"5 degrees off", turnTo(5), 1},
                               {"92.5 degrees off", turnTo(92.5f), 0.5f},
                               {"180 degrees off", turnTo(180), 0},
                               {"the other way", turnTo(-92.5f), 0.5f}});

    // Distance with its defaults, started 5 apart: the 0-distance becomes 5.
    auto* distance = provider<RequireMaxDistanceBetweenObjectProgressProvider>();
    engine::Transform* moved = object("Moved", {5, 0, 0});
    engine::Transform* goal = object("Goal");
    distance->objectA = moved;
    // The far goal is 35 away and listed first, so the readings show that the nearest candidate
    // counts, not the first.
    distance->objectsB = {object("FarGoal", {40, 0, 0}), goal};
    // The start during this frame records the initial distance of 5, so the objects must be
    // assigned and placed beforehand.
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(distance->minDistanceToMeasureProgress, 5);
    auto moveTo = [moved](float x) { return [moved, x] { moved->setPosition({x, 0, 0}); }; };
    // The reading runs from 0 at 5 to 1 at a distance of 1, so at 3 it is (5 - 3) / (5 - 1) = 0.5.
    // Values outside that span are clamped.
    expectReadings(*distance, {{"at the start", moveTo(5), 0},
                               {"farther than the start", moveTo(7), 0},
                               {"at 3", moveTo(3), 0.5f},
                               {"at 1", moveTo(1), 1},
                               {"on the goal", moveTo(0), 1}});

    // The baseline wrapper over a provider that starts above 0.9.
    auto* wrapped = provider<ScriptedProgress>();
    auto* baseline = provider<ClampProgressRangeToInitialState>();
    baseline->progressProvider = wrapped;
    auto read = [wrapped](float v) { return [wrapped, v] { wrapped->value = v; }; };
    // Readings above 0.9 give 0 and set no baseline; 0.4 is the first to be kept. After that 0.7
    // gives (0.7 - 0.4) / (1 - 0.4) = 0.5. Dropping to 0.2 reads 0 and does not lower the
    // baseline, as the last reading and originalProgress show.
    expectReadings(*baseline, {{"0.95 before a baseline", read(0.95f), 0},
                               {"0.92 before a baseline", read(0.92f), 0},
                               {"0.4 becomes the baseline", read(0.4f), 0},
                               {"0.7 over 0.4", read(0.7f), 0.5f},
                               {"below the baseline", read(0.2f), 0},
                               {"1 over 0.4", read(1), 1}});
    EXPECT_TRUE(baseline->initialized);
    EXPECT_FLOAT_EQ(baseline->originalProgress, 0.4f);
}

TEST_F(RequirementTest, DistanceWithoutObjectsReadsZeroAndEqualBoundsNeedTheGoal) {
    auto* distance = provider<RequireMaxDistanceBetweenObjectProgressProvider>();
    engine::Transform* moved = object("Moved", {0.5f, 0, 0});
    distance->objectA = moved;
    EXPECT_EQ(distance->getProgress(), 0) << "no candidates";
    EXPECT_EQ(distance->getClosestDistance(), RequireMaxDistanceBetweenObjectProgressProvider::kFarDistance);
    distance->objectsB = {object("Goal")};
    // Equal bounds leave no span to divide by, so the reading becomes a plain yes or no: 0.5 is
    // within 1 and gives 1, while 1.5 gives 0. No frame is run here, so the value set by hand is
    // not replaced by the starting distance.
    distance->minDistanceToMeasureProgress = 1;
    distance->maxDistance = 1;
    EXPECT_EQ(distance->getProgress(), 1);
    moved->setPosition({1.5f, 0, 0});
    EXPECT_EQ(distance->getProgress(), 0);
}

TEST_F(RequirementTest, RotationWithoutTargetWarnsAndReadsZero) {
    auto* rotation = provider<RequireRotationProgressProvider>();
    rotation->forceInitialize();
    EXPECT_EQ(rotation->getProgress(), 0);
    EXPECT_EQ(rotation->getProgress(), 0);
    // Initializing without a target does not add to the count: the two lines come from the two
    // readings.
    EXPECT_EQ(log.count("Target object is not assigned."), 2u) << "on every reading";
}

TEST_F(RequirementTest, ContactMadeAndBrokenStaysMet) {
    engine::Transform* a = object("Probe", {10, 0, 0});
    a->gameObject().addComponent<engine::BoxCollider>()->setIsTrigger(true);
    // The wall gets no rigidbody, so the probe carries one for the trigger contact. Being
    // kinematic, it stays where the test puts it.
    a->gameObject().addComponent<engine::Rigidbody>()->setIsKinematic(true);
    engine::Transform* b = object("Wall");
    // The collider sits on a child while colliderB names the parent, which has none of its own, so
    // a contact must be matched through the hierarchy.
    engine::GameObject::create("WallPart", b)->addComponent<engine::BoxCollider>();
    auto* contact = provider<RequireTriggerCollisionProgressProvider>();
    contact->colliderA = &a->gameObject();
    contact->colliderB = &b->gameObject();
    contact->forceInitialize();
    auto steps = [this](int n) {
        for (int i = 0; i < n; ++i)
            engine.step(engine::Time::fixedDeltaTime());
    };
    steps(5);
    EXPECT_EQ(contact->getProgress(), 0) << "apart";
    // At 0.5 the probe spans 0 to 1 and overlaps the wall's -0.5 to 0.5.
    a->setPosition({0.5f, 0, 0});
    steps(5);
    EXPECT_EQ(contact->getProgress(), 1) << "touching a collider below colliderB";
    a->setPosition({10, 0, 0});
    steps(5);
    // The contact is remembered: once met, the requirement does not fall back to 0 when the
    // objects separate.
    EXPECT_EQ(contact->getProgress(), 1) << "apart again";
}

// A zone (the provider's own transform: half its scale) and a target box of half-size 1.
class ZoneRequirementTest : public RequirementTest {
  protected:
    // Builds a new zone and box on every call, so cases do not affect one another. Placement and
    // target come before forceInitialize, without which the zone would read 0. The zone is kept in
    // `last` for tests that need a second reading.
    float read(engine::Vector3 zoneScale, engine::Vector3 zonePosition, engine::Vector3 boxPosition) {
        auto* zone = provider<RequireOutsideOfBoundsProgressProvider>();
        zone->transform().setLocalScale(zoneScale);
        zone->transform().setPosition(zonePosition);
        engine::Transform* box = object("Box", boxPosition);
        box->setLocalScale({2, 2, 2});
        zone->target = box->gameObject().addComponent<engine::BoxCollider>();
        engine.runFrames(1);
        zone->forceInitialize();
        last = zone;
        return zone->getProgress();
    }
    RequireOutsideOfBoundsProgressProvider* last = nullptr;
};

TEST_F(ZoneRequirementTest, ReadsHowFarTheBoxHasLeftTheZone) {
    struct Case {
        const char* what;
        engine::Vector3 zoneScale, zonePosition, boxPosition;
        float expected;
    };
    // In the second case the zone spans -1 to 1 and the box 0 to 2 in x. Four corners lie on the
    // zone's edge and count 0, the other four are a full half-size away and count 1, which
    // averages 0.5. The last case reads 1 although the two overlap, because corners are what is
    // measured and none lies in the zone.
    const Case cases[] = {
        {"every corner inside", {4, 4, 4}, {}, {}, 0},
        {"half out along x: four corners 1 away", {2, 2, 2}, {}, {1, 0, 0}, 0.5f},
        {"wholly out", {2, 2, 2}, {}, {5, 0, 0}, 1},
        {"a small zone poking into one face, no corner inside", {0.5f, 0.5f, 0.5f}, {1, 0, 0}, {}, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(read(c.zoneScale, c.zonePosition, c.boxPosition), c.expected, 1e-4f) << c.what;
    EXPECT_FALSE(log.contains("zone has no size"));
}

TEST_F(ZoneRequirementTest, NothingIsMeasuredBeforeTheLevelStarts) {
    auto* zone = provider<RequireOutsideOfBoundsProgressProvider>();
    zone->target = object("Box", {5, 0, 0})->gameObject().addComponent<engine::BoxCollider>();
    // A frame alone does not start the measuring. Without forceInitialize even a box 5 away,
    // wholly outside, reads 0.
    engine.runFrames(1);
    EXPECT_EQ(zone->getProgress(), 0);
    EXPECT_FALSE(log.contains("zone has no size"));
}

TEST_F(ZoneRequirementTest, ZoneOfNoSizeReadsOneAndWarnsOnce) {
    // The zone's point is a corner of the box.
    EXPECT_EQ(read({0, 0, 0}, {1, 1, 1}, {}), 1);
    // A second reading of the same zone gives 1 again without adding another warning, which the
    // count below confirms.
    EXPECT_EQ(last->getProgress(), 1);
    EXPECT_EQ(log.count("zone has no size"), 1u);
}

}  // namespace
