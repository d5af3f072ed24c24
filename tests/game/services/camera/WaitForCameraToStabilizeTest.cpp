/*
 * Pins down when the two camera waits end, first by calling keepWaiting by hand and then by
 * awaiting them in a task. A wait measures the camera against an earlier sample of its own, so the
 * result depends on how many checks have passed as well as on the speed. The rig is disabled in
 * each test, leaving the camera's movement to the test.
 */
#include "game/services/camera/WaitForCameraToStabilize.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/task/task.h"
#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using gametest::CameraRigTest;

// Waits for a wait object in a task and remembers the frame the wait ended in.
class Waiter : public engine::Behaviour {
  public:
    int64_t endedAt = -1;
    // The pointer is taken by value so that the suspended task owns a share of the wait object;
    // the caller's temporary is gone long before the wait ends.
    engine::Task doWait(std::shared_ptr<engine::WaitObject> wait) {
        co_await engine::waitFor(wait);
        endedAt = engine::Time::frameCount();
    }
};

// How many checks a wait keeps waiting for while the camera moves `perCheck` along x between checks (at
// most `limit`; `limit` means it never ended).
int checksWaited(engine::WaitObject& wait, engine::Transform& camera, float perCheck, int limit = 40) {
    // The camera moves only after a check that kept waiting, so check k sees it k * perCheck from
    // its start.
    for (int k = 0; k < limit; ++k) {
        if (!wait.keepWaiting()) return k;
        camera.setPosition(camera.position() + engine::Vector3{perCheck, 0, 0});
    }
    return limit;
}

TEST_F(CameraRigTest, TheWaitsCompareTheCameraWithASampleRefreshedEveryFourthCheck) {
    rig->setEnabled(false);
    struct Row {
        const char* name;
        bool destabilize;
        float perCheck;
        int waited;
    };
    // Drift adds up against the sample: at 0.03 per check the destabilize wait sees 0, 0.03 and
    // then 0.06, which ends it after 2 waits, while 0.05 is enough on the second check. The first
    // entry spells out Row so that the list's element type can be deduced.
    for (const Row& row : {Row{"still camera, stabilize", false, 0, 1},
                           {"still camera, destabilize", true, 0, 40},
                           {"0.01 per check, stabilize", false, 0.01f, 1},
                           {"0.03 per check, stabilize", false, 0.03f, 40},
                           {"0.03 per check, destabilize", true, 0.03f, 2},
                           {"0.05 per check, destabilize", true, 0.05f, 1}}) {
        // Each row needs a new wait, because a used one still holds a sample from the previous
        // row.
        std::unique_ptr<WaitForCameraToStabilize> wait;
        if (row.destabilize)
            wait = std::make_unique<WaitForCameraToDestabilize>();
        else
            wait = std::make_unique<WaitForCameraToStabilize>();
        EXPECT_EQ(checksWaited(*wait, cameraTransform(), row.perCheck), row.waited) << row.name;
    }
}

TEST_F(CameraRigTest, ATurnCountsAsMovingToo) {
    rig->setEnabled(false);
    WaitForCameraToDestabilize wait;
    EXPECT_TRUE(wait.keepWaiting());
    // The second check shows that the camera counts as still before the turn, so the third can
    // only end because of the rotation.
    EXPECT_TRUE(wait.keepWaiting());
    cameraTransform().setRotation(engine::Quaternion::euler(0, 3, 0));  // about 0.052 of the direction
    EXPECT_FALSE(wait.keepWaiting());
}

TEST_F(CameraRigTest, AStillCameraEndsTheAwaitedStabilizeWaitOneFrameLater) {
    rig->setEnabled(false);
    frames(1);
    auto* waiter = engine::GameObject::create("Waiter")->addComponent<Waiter>();
    const int64_t startedAt = engine::Time::frameCount();
    waiter->startTask(waiter->doWait(std::make_shared<WaitForCameraToStabilize>()));
    frames(3);
    // This is the table's single wait seen in frames: the first check cannot end the wait, the one
    // a frame later does.
    EXPECT_EQ(waiter->endedAt, startedAt + 1);

    auto* never = engine::GameObject::create("Never")->addComponent<Waiter>();
    never->startTask(never->doWait(std::make_shared<WaitForCameraToDestabilize>()));
    frames(30);
    EXPECT_EQ(never->endedAt, -1);
}

}  // namespace
