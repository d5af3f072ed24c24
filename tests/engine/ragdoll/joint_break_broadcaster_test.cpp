/*
 * Hangs two 10 kg boxes on fixed joints that differ in break force and records what their
 * broadcasters report. Both listeners write to one list, so a report from the wrong object would
 * show up in it.
 */
#include "engine/ragdoll/joint_break_broadcaster.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/physics/joint.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class JointBreakBroadcasterTest : public PhysicsTest {};

TEST_F(JointBreakBroadcasterTest, TellsTheMuscleIndexAndForceWhenItsObjectsJointBreaksOnly) {
    std::vector<std::pair<int, float>> heard;
    for (float breakForce : {50.f, 500.f}) {
        Rigidbody* rb = dynamicBox(breakForce < 100 ? "Breaking" : "Holding", {breakForce, 5, 0});
        rb->setMass(10);  // about 98 N on the joint
        auto* broadcaster = rb->gameObject().addComponent<JointBreakBroadcaster>();
        broadcaster->muscleIndex = breakForce < 100 ? 3 : 4;
        broadcaster->onMuscleJointBreak.connect(
            [&heard](int muscle, float force) { heard.emplace_back(muscle, force); });
        rb->gameObject().addComponent<FixedJoint>()->setBreakForce(breakForce);
    }
    steps(10);
    // The 98 N load exceeds 50 but not 500. The force reported is the joint's limit, not the load.
    EXPECT_EQ(heard, (std::vector<std::pair<int, float>>{{3, 50.f}}));
}

}  // namespace
}  // namespace engine::testing
