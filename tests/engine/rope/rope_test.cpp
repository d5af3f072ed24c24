/*
 * Runs ropes inside a live engine and checks where their particles end up. The first group builds
 * ropes with makeRope(), pins their ends with attachments, steps frames and compares positions and
 * lengths with what gravity and the rest length allow. The second group hangs rigid bodies from
 * ropes, so that the rope solver and the physics step have to work together. Lengths are compared
 * with a small margin, since a simulated rope may stretch a little.
 */
#include "engine/rope/rope.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "tests/engine/rope/rope_fixture.h"

namespace engine::testing {
namespace {

// The blueprint shape is in the object's local space. With the 90 degree turn about z, the local
// end (1, 0, 0) lands near (0, 4, 0), so leaving out either the rotation or the offset would fail.
TEST_F(RopeTest, ParticlesStartAtTheBlueprintShapeThroughTheTransform) {
    blueprints.push_back(straightBlueprint({0, 0, 0}, {1, 0, 0}, 0.1f, 0.5f));
    GameObject* o = GameObject::create("Rope");
    o->transform().setPosition({0, 3, 0});
    o->transform().setRotation(Quaternion::euler(0, 0, 90));
    Rope* r = o->addComponent<Rope>();
    r->setBlueprint(blueprints.back().get());
    ASSERT_EQ(r->particleCount(), 5);
    EXPECT_EQ(r->particlePosition(0), Vector3(0, 3, 0));
    EXPECT_EQ(r->particlePosition(4), o->transform().transformPoint({1, 0, 0}));
    EXPECT_NEAR(r->restLength(), 1, 1e-4f);
    // Five particles of 0.1 each.
    EXPECT_NEAR(r->mass(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(r->thickness(), 0.1f);
}

// The rope starts out horizontal with only group 0 held, so it swings before it settles. Its
// length is 2 and the pin is at y = 2, which puts the free end at the origin.
TEST_F(RopeTest, HangsUnderGravityFromAPinAndStaysWithinItsLength) {
    Rope* r = makeRope();
    pin(r, 0, {0, 2, 0});
    frames(300);  // 30 s: the swing has died down
    const int last = r->particleCount() - 1;
    EXPECT_EQ(r->particlePosition(0), Vector3(0, 2, 0));
    EXPECT_NEAR(r->particlePosition(last).x, 0, 0.05f);  // hanging straight under the pin
    EXPECT_NEAR(r->particlePosition(last).y, 0, 0.05f);
    EXPECT_LE(r->calculateLength(), r->restLength() * 1.01f);
    for (int i = 0; i <= last; ++i)
        ASSERT_TRUE(isFinite(r->particlePosition(i))) << i;
}

TEST_F(RopeTest, ARopeBetweenTwoPinsSagsWithinItsLength) {
    Rope* r = makeRope();
    pin(r, 0, {0, 2, 0});
    ParticleAttachment* end = pin(r, 1, {2, 2, 0});
    // This frame lets the end attachment bind while target and particle are at the same point; the
    // move that follows then carries the particle along with no offset.
    frames(1);
    end->target->setPosition({1.5f, 2, 0});  // now closer than the rope is long
    frames(300);
    float lowest = 2;
    for (int i = 0; i < r->particleCount(); ++i)
        lowest = std::min(lowest, r->particlePosition(i).y);
    // With 2 units of rope over a span of 1.5, a sharp V would drop by sqrt(1 - 0.75 * 0.75),
    // about 0.66, to y = 1.34. A hanging curve is a little shallower, hence the looser limit.
    EXPECT_LT(lowest, 1.6f);
    EXPECT_LE(r->calculateLength(), r->restLength() * 1.01f);
    EXPECT_EQ(r->particlePosition(r->particleCount() - 1), Vector3(1.5f, 2, 0));
}

TEST_F(RopeTest, AttachmentsFollowTheirTargetsAndCanSwitchType) {
    Rope* r = makeRope();
    ParticleAttachment* a = pin(r, 1, {2, 2, 0}, AttachmentType::Dynamic);
    frames(1);
    EXPECT_TRUE(a->isBound());
    a->target->setPosition({2, 3, 0});
    frames(1);
    EXPECT_EQ(r->particlePosition(r->particleCount() - 1), Vector3(2, 3, 0));
    // Changing the type drops the binding at once, and the next frame binds again. The particle
    // has to stay at (2, 3, 0) through that gap.
    a->setAttachmentType(AttachmentType::Static);
    EXPECT_FALSE(a->isBound());
    EXPECT_EQ(a->attachmentType(), AttachmentType::Static);
    frames(1);
    EXPECT_EQ(r->particlePosition(r->particleCount() - 1), Vector3(2, 3, 0));
    a->setEnabled(false);
    frames(10);
    EXPECT_LT(r->particlePosition(r->particleCount() - 1).y, 2.9f);  // free now, it falls
}

// A maxCompression of 0 pushes neighbours back to their rest spacing, while 1 lets them stay at
// half of it. The rope is 2 long, so the expected lengths are 2 and 1.
TEST_F(RopeTest, MaximumCompressionLimitsHowCloseNeighboursCome) {
    for (float compression : {0.f, 1.f}) {
        Rope* r = makeRope();
        GameObject* solverObject = GameObject::create("Solver");
        auto* solver = solverObject->addComponent<RopeSolver>();
        // Without gravity only the rope's own constraints can move particles, so the final length
        // shows their effect alone.
        solver->settings.gravity = {};
        r->transform().setParent(&solverObject->transform());
        r->maxCompression = compression;
        // The whole rope squeezed to half its length.
        const Vector3 start = r->particlePosition(0);
        // Particle 0 stays put and the others move halfway towards it, which halves every gap
        // evenly, from 2/9 to 1/9.
        for (int i = 1; i < r->particleCount(); ++i)
            r->setParticlePosition(i, Vector3::lerp(start, r->particlePosition(i), 0.5f));
        frames(1);
        const float expected = compression == 0.f ? r->restLength() : r->restLength() / 2;
        EXPECT_NEAR(r->calculateLength(), expected, 1e-2f) << compression;
        destroyImmediate(solverObject);
    }
}

TEST_F(RopeTest, SimulatesOnlyOnFixedStepsWithItsSolversSettings) {
    Rope* r = makeRope();
    const Vector3 start = r->particlePosition(5);
    Time::setTimeScale(0);  // no fixed steps
    frames(5);
    EXPECT_EQ(r->particlePosition(5), start);
    Time::setTimeScale(1);
    GameObject* solverObject = GameObject::create("Solver");
    solverObject->addComponent<RopeSolver>()->settings.gravity = {0, 0, 1};
    // A rope takes its solver from the parent object, so parenting is what brings the new gravity
    // into effect.
    r->transform().setParent(&solverObject->transform());
    EXPECT_EQ(r->solver(), solverObject->getComponent<RopeSolver>());
    // Two frames of 0.1 s make ten fixed steps, 0.2 s in all. An acceleration of 1 moves the rope
    // about 0.02 in that time, which clears the 0.01 limit.
    frames(2);
    EXPECT_GT(r->particlePosition(5).z, 0.01f);  // its own gravity pushes along z
    // The rope has not been stepped under any other gravity, so any drop in y would mean that the
    // default one still acts on it.
    EXPECT_NEAR(r->particlePosition(5).y, 2, 1e-4f);
    EXPECT_GT(r->particleVelocity(5).z, 0);
}

// A rope with no blueprint has to get through frames and report zeros instead of reading particle
// arrays that were never filled.
TEST_F(RopeTest, WithoutABlueprintThereIsNothingToSimulate) {
    Rope* r = GameObject::create("Empty")->addComponent<Rope>();
    frames(2);
    EXPECT_EQ(r->particleCount(), 0);
    EXPECT_EQ(r->calculateLength(), 0);
    EXPECT_EQ(r->mass(), 0);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Adds bodies to the rope fixture. Frames here are one fixed step long, not five, so rope and body
// advance in turn by single steps.
class RopeCouplingTest : public RopeTest {
  protected:
    static constexpr float kStep = 0.02f;  // one fixed step per frame
    Rigidbody* box(Vector3 at, float mass) {
        GameObject* o = GameObject::create("Plate");
        o->transform().setPosition(at);
        o->addComponent<BoxCollider>()->setSize({1.2f, 0.1f, 0.4f});
        auto* rb = o->addComponent<Rigidbody>();
        rb->setMass(mass);
        return rb;
    }
    // A rope from a fixed hook down to a point of the body.
    Rope* hang(Vector3 hook, Vector3 point, Rigidbody* body, AttachmentType type) {
        Rope* r = makeRope(hook, point);
        pin(r, 0, hook);
        auto* a = r->gameObject().addComponent<ParticleAttachment>();
        a->target = &body->transform();
        a->particleGroup = 1;
        a->setAttachmentType(type);
        return r;
    }
};

TEST_F(RopeCouplingTest, ADynamicAttachmentHoldsABodyUpAndStaticOneDoesNot) {
    // The rope is 1 long and has 5 particles of 0.1, so it weighs 0.5. The bodies are 2 and 20
    // times heavier, which makes the second the harder load to hold.
    for (float mass : {1.f, 10.f}) {
        Rigidbody* plate = box({0, 2, 0}, mass);
        Rope* r = hang({0, 3, 0}, {0, 2, 0}, plate, AttachmentType::Dynamic);
        frames(150, kStep);  // 3 s
        EXPECT_GT(plate->position().y, 1.9f) << mass;
        EXPECT_LT(plate->position().y, 2.05f) << mass;
        EXPECT_LE(r->calculateLength(), r->restLength() * 1.05f) << mass;
        destroyImmediate(&plate->gameObject());
        destroyImmediate(&r->gameObject());
    }
    Rigidbody* plate = box({0, 2, 0}, 1);
    // A static attachment moves the particle to the body but passes no force back, so the plate
    // falls freely and must drop more than 2 units in 1 s.
    hang({0, 3, 0}, {0, 2, 0}, plate, AttachmentType::Static);
    frames(50, kStep);
    EXPECT_LT(plate->position().y, 0);  // the rope only follows it
}

TEST_F(RopeCouplingTest, TwoChainsHangAPlateLevel) {
    Rigidbody* plate = box({0, 2, 0}, 2);
    // The chains meet the plate 0.5 to either side of its centre, inside its half width of 0.6.
    // Equal pulls should cancel sideways drift and tilt, which the position and angle checks below
    // measure.
    Rope* left = hang({-0.5f, 3, 0}, {-0.5f, 2, 0}, plate, AttachmentType::Dynamic);
    Rope* right = hang({0.5f, 3, 0}, {0.5f, 2, 0}, plate, AttachmentType::Dynamic);
    frames(200, kStep);
    EXPECT_NEAR(plate->position().y, 2, 0.1f);
    EXPECT_NEAR(plate->position().x, 0, 0.05f);
    EXPECT_LT(Quaternion::angle(plate->rotation(), Quaternion::identity()), 5);
    EXPECT_LE(left->calculateLength(), left->restLength() * 1.05f);
    EXPECT_LE(right->calculateLength(), right->restLength() * 1.05f);
}

}  // namespace
}  // namespace engine::testing
