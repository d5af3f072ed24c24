/*
 * Feeds hand-made collisions to the watcher that the puncher puts on its target and checks where
 * the punch effect spawner ends up. Activating the puncher creates and sets up the watcher; the
 * first accepted hit creates the spawner, and later hits move that same spawner. start() therefore
 * has to come before hit(). The filter for the hitter and the cooldown belong to the watcher, so
 * the tests reach them by calling its collision method instead of relying on real contacts.
 */
#include "game/kit/SpawnPunchEffectOnCollision.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/util/CommonEffectSpawner.h"
#include "game/util/TriggerEventOnCollision.h"
#include "tests/support/service_stand_ins.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A main camera looking along +z (one unit towards it is -z), a target and a hitter with colliders, and a
// puncher on an object of its own. Contacts are handed to the target's watcher as the physics step would.
class SpawnPunchEffectOnCollisionTest : public ::testing::Test {
  protected:
    SpawnPunchEffectOnCollisionTest() {
        testsupport::resetServiceStandIns();
        GameObject* cameraObject = GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform().setPosition({0, 0, -10});
        cameraObject->addComponent<engine::Camera>();

        target = GameObject::create("Target");
        target->addComponent<engine::BoxCollider>();
        hitter = GameObject::create("Hitter");
        // The collider is on a child of the hitter, not on the hitter itself, so an accepted hit
        // also shows that the hitter's children count as the hitter.
        GameObject* fist = GameObject::create("Fist", &hitter->transform());
        fistCollider = fist->addComponent<engine::BoxCollider>();
        bystanderCollider = GameObject::create("Bystander")->addComponent<engine::BoxCollider>();

        // Inactive until start(), so a test can still change the target or the scale before the
        // puncher looks at them.
        holder = GameObject::createInactive("Puncher");
        puncher = holder->addComponent<SpawnPunchEffectOnCollision>();
        puncher->target = target;
        puncher->hitter = hitter;
    }
    ~SpawnPunchEffectOnCollisionTest() override { testsupport::resetServiceStandIns(); }

    void start() {
        holder->setActive(true);
        engine.step(1.f / 60.f);
    }
    void hit(engine::Collider* by, Vector3 point) {
        engine::Collision collision;
        collision.collider = by;
        engine::ContactPoint contact;
        contact.point = point;
        collision.contacts.push_back(contact);
        // Needs start() with a valid target first, because the trigger is null until then.
        puncher->trigger->onCollisionEnter(collision);
    }
    // Time passes in steps of 0.05 s, so the wait can overshoot by up to about a step. The tests
    // keep clear of the cooldown's edge for that reason.
    void wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            engine.step(0.05f);
    }
    int spawnerCount() const {
        int count = 0;
        // Looks at direct children of the puncher's object, which is where the spawner is placed.
        for (engine::Transform* child : holder->transform().children())
            count += child->gameObject().name() == "Spawner" ? 1 : 0;
        return count;
    }

    engine::LogCapture log;
    engine::Engine engine;
    GameObject* target = nullptr;
    GameObject* hitter = nullptr;
    GameObject* holder = nullptr;
    engine::Collider* fistCollider = nullptr;
    engine::Collider* bystanderCollider = nullptr;
    SpawnPunchEffectOnCollision* puncher = nullptr;
};

TEST_F(SpawnPunchEffectOnCollisionTest, StartWatchesTheTargetForEnteringHitsOnly) {
    start();
    TriggerEventOnCollision* watcher = target->getComponent<TriggerEventOnCollision>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(puncher->trigger.get(), watcher);
    EXPECT_TRUE(watcher->triggerOnEnter);
    EXPECT_FALSE(watcher->triggerOnStay);
    EXPECT_FALSE(watcher->triggerOnExit);
    EXPECT_FALSE(watcher->fireOnlyOnce);
    EXPECT_FLOAT_EQ(watcher->cooldownBetweenFiring, 1);
    EXPECT_EQ(watcher->optionalTargetParent.get(), &hitter->transform());
    EXPECT_EQ(puncher->spawner.get(), nullptr) << "the spawner comes with the first hit";
}

TEST_F(SpawnPunchEffectOnCollisionTest, AHitPutsTheSpawnerOneUnitTowardsTheCamera) {
    // A scale other than 1 shows that the spawner undoes its parent's: 2 times its local 0.5 gives
    // a world scale of 1.
    holder->transform().setLocalScale({2, 2, 2});
    start();
    hit(fistCollider, {3, 1, 0});
    CommonEffectSpawner* spawner = puncher->spawner.get();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->gameObject().name(), "Spawner");
    EXPECT_EQ(spawner->transform().parent(), &holder->transform());
    EXPECT_TRUE(spawner->setLevelParent);
    EXPECT_EQ(spawner->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    const Vector3 at = spawner->transform().position();
    EXPECT_NEAR(at.x, 3, 1e-4f);
    EXPECT_NEAR(at.y, 1, 1e-4f);
    // The shift follows the camera's viewing axis and not the line to its position: from the
    // contact (3, 1, 0) only z changes, from 0 to -1, although the camera stands at x = 0.
    EXPECT_NEAR(at.z, -1, 1e-4f);
    // The test fixes no single effect, just the range from Bang to Zap that it must fall in.
    EXPECT_GE(int(spawner->effectType), int(CommonEffectType::Bang));
    EXPECT_LE(int(spawner->effectType), int(CommonEffectType::Zap));
}

TEST_F(SpawnPunchEffectOnCollisionTest, ReactsOnlyToTheHitterAndAtMostOnceASecond) {
    start();
    hit(bystanderCollider, {5, 0, 0});
    EXPECT_EQ(puncher->spawner.get(), nullptr) << "not the hitter";

    // Follows the bystander's hit with no wait, so a rejected hit must not start the cooldown.
    hit(fistCollider, {1, 0, 0});
    ASSERT_NE(puncher->spawner.get(), nullptr);
    wait(0.5f);
    hit(fistCollider, {2, 0, 0});
    EXPECT_NEAR(puncher->spawner->transform().position().x, 1, 1e-4f) << "inside the cooldown";
    // Together with the earlier 0.5 s this makes about 1.1 s since the accepted hit, just past the
    // cooldown of 1 s. The refused hit at 0.5 s must not have started it anew.
    wait(0.6f);
    hit(fistCollider, {4, 0, 0});
    EXPECT_NEAR(puncher->spawner->transform().position().x, 4, 1e-4f) << "after the cooldown";
    EXPECT_EQ(spawnerCount(), 1) << "one spawner, reused";
}

TEST_F(SpawnPunchEffectOnCollisionTest, WithoutATargetItLogsAndWatchesNothing) {
    puncher->target = nullptr;
    start();
    EXPECT_TRUE(log.contains("needs a target and a hitter"));
    // With no watcher there is nothing that could report a hit, so a missing target also means no
    // spawner.
    EXPECT_EQ(puncher->trigger.get(), nullptr);
}

}  // namespace
