// Transform hierarchy and poses.
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "scene_fixture.h"

namespace engine::testing {
namespace {

// Compares each component on its own with an absolute tolerance, so a failure names the axis that
// is off.
void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public SceneTest {
  protected:
    // A parent moved, turned and scaled, so that local and world values differ on every axis.
    Transform& posedParent() {
        // The parent is a root, so its world and local values are the same until a test places it
        // under something else.
        Transform& p = GameObject::create("Parent")->transform();
        p.setPosition({1, 2, 3});
        p.setRotation(Quaternion::euler(10, 20, 30));
        p.setLocalScale({2, 2, 2});
        return p;
    }
};

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    struct Case {
        bool worldPositionStays;
    };
    // Each pass creates its own parent and child. The objects of the first pass stay in the scene
    // under the same names, so the test works with references and does not look them up by name.
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.worldPositionStays);
        Transform& parent = posedParent();
        Transform& child = GameObject::create("Child")->transform();
        child.setPosition({5, -1, 4});
        child.setRotation(Quaternion::euler(0, 90, 0));
        const Vector3 worldBefore = child.position();
        const Quaternion rotationBefore = child.rotation();
        child.setParent(&parent, c.worldPositionStays);
        EXPECT_EQ(child.parent(), &parent);
        if (c.worldPositionStays) {
            expectNear(child.position(), worldBefore);
            EXPECT_TRUE(child.rotation() == rotationBefore);
            expectNear(child.lossyScale(), Vector3::one());
            // Keeping a world scale of 1 under a parent scaled by 2 requires a local scale of 1 /
            // 2 = 0.5.
            expectNear(child.localScale(), {0.5f, 0.5f, 0.5f});
        } else {
            // With false, the local values are left as they were. The old world position (5, -1,
            // 4) is now read in the parent's space, and the untouched local scale of 1 becomes 1 *
            // 2 = 2 in the world.
            expectNear(child.localPosition(), worldBefore);
            expectNear(child.position(), parent.transformPoint(worldBefore));
            expectNear(child.lossyScale(), {2, 2, 2});
        }
    }
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    // Each pair holds the angles to set and the angles expected back. Whole turns are added or
    // removed to reach the range: -90 + 360 = 270 and 450 - 360 = 90.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {{0, -90, 0}, {0, 270, 0}}, {{-30, 0, 0}, {330, 0, 0}},   {{0, 0, -45}, {0, 0, 315}},
        {{0, 450, 0}, {0, 90, 0}},  {{10, 20, 30}, {10, 20, 30}},
    };
    Transform& t = GameObject::create("T")->transform();
    for (auto [set, read] : cases) {
        t.setEulerAngles(set);
        const Vector3 e = t.eulerAngles();
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.f);
            // The upper bound is exclusive, so a full turn has to read as 0 and not as 360.
            EXPECT_LT(v, 360.f);
        }
        expectNear(e, read, 1e-3f);
        // The transform has no parent, so local and world angles agree.
        expectNear(t.localEulerAngles(), read, 1e-3f);
    }
}

TEST_F(TransformTest, PointsVectorsAndDirectionsRoundTripThroughTheHierarchy) {
    Transform& parent = posedParent();
    Transform& child = GameObject::create("Child", &parent)->transform();
    child.setLocalPosition({0, 1, 0});
    child.setLocalRotation(Quaternion::euler(0, 45, 0));
    // The uneven scale sits on the child while the parent's is uniform. The world scale is then
    // the plain product per axis, (2 * 1, 2 * 3, 2 * 1), with no shear from the rotations.
    child.setLocalScale({1, 3, 1});
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-4, 0.5f, 7}}) {
        expectNear(child.inverseTransformPoint(child.transformPoint(p)), p);
        expectNear(child.inverseTransformVector(child.transformVector(p)), p);
        expectNear(child.inverseTransformDirection(child.transformDirection(p)), p);
    }
    // The local origin maps to the transform's own position.
    expectNear(child.transformPoint({0, 0, 0}), child.position());
    expectNear(child.position(), parent.transformPoint({0, 1, 0}));
    expectNear(child.transformDirection(Vector3::forward()), child.forward());
    EXPECT_NEAR(child.transformDirection({0, 0, 1}).magnitude(), 1.f, 1e-5f) << "directions ignore scale";
    expectNear(child.lossyScale(), {2, 6, 2});
}

TEST_F(TransformTest, WorldSettersWriteTheLocalsThatGiveThatPose) {
    Transform& parent = posedParent();
    Transform& child = GameObject::create("Child", &parent)->transform();
    // The parent is moved, turned and scaled, so the setter must convert the world value to parent
    // space before storing it; reading it back shows that both conversions agree.
    child.setPosition({9, 8, 7});
    expectNear(child.position(), {9, 8, 7});
    child.setRotation(Quaternion::euler(0, 30, 0));
    EXPECT_TRUE(child.rotation() == Quaternion::euler(0, 30, 0));
    child.setPositionAndRotation({1, 1, 1}, Quaternion::identity());
    expectNear(child.position(), {1, 1, 1});
    EXPECT_TRUE(child.rotation() == Quaternion::identity());
    // Moving the parent moves the child.
    parent.translate({1, 0, 0}, Space::World);
    // A shift of the parent in world space carries over to the child unchanged: (1, 1, 1) + (1, 0,
    // 0) = (2, 1, 1).
    expectNear(child.position(), {2, 1, 1});
}

TEST_F(TransformTest, RotateTranslateAndLookAt) {
    Transform& t = GameObject::create("T")->transform();
    t.rotate({0, 90, 0});
    // A positive turn about y swings forward toward right.
    expectNear(t.forward(), Vector3::right());
    // After the turn the local z axis points along world x, and without an explicit space the move
    // is local, so two units lead to (2, 0, 0).
    t.translate({0, 0, 2});  // along its own forward
    expectNear(t.position(), {2, 0, 0});
    t.translate({0, 0, 1}, Space::World);
    expectNear(t.position(), {2, 0, 1});
    // The offset from the pivot is (2, 0, 1) - (0, 0, 1) = (2, 0, 0). A quarter turn about y takes
    // it to (0, 0, -2), and adding the pivot back gives (0, 0, -1).
    t.rotateAround({0, 0, 1}, Vector3::up(), 90);
    expectNear(t.position(), {0, 0, -1});
    t.lookAt(Vector3{0, 0, 5});
    expectNear(t.forward(), Vector3::forward());
    const Quaternion before = t.rotation();
    // The direction to its own position has length zero and defines no rotation, so the old one is
    // kept.
    t.lookAt(t.position());
    EXPECT_TRUE(t.rotation() == before) << "looking at its own position changes nothing";
    t.setUp(Vector3::right());
    expectNear(t.up(), Vector3::right());
}

TEST_F(TransformTest, SiblingOrderFindAndRootOrder) {
    GameObject* root = GameObject::create("Root");
    for (const char* n : {"a", "b", "c"})
        GameObject::create(n, &root->transform());
    Transform& r = root->transform();
    ASSERT_EQ(r.childCount(), 3);
    // The order is now c, a, b, which puts a at index 1.
    r.getChild(2)->setAsFirstSibling();
    EXPECT_EQ(r.getChild(0)->gameObject().name(), "c");
    EXPECT_EQ(r.getChild(1)->siblingIndex(), 1);
    // An index past the end is clamped to the last place, giving a, b, c again.
    r.getChild(0)->setSiblingIndex(99);
    EXPECT_EQ(r.getChild(2)->gameObject().name(), "c");
    // getChild() answers null for an index outside the range on either side, so callers may probe
    // without checking childCount().
    EXPECT_EQ(r.getChild(3), nullptr);
    EXPECT_EQ(r.getChild(-1), nullptr);

    GameObject::create("deep", r.find("b"));
    // A slash descends one level per part, and a part that is not found makes the whole lookup
    // null.
    EXPECT_EQ(r.find("b/deep")->gameObject().name(), "deep");
    EXPECT_EQ(r.find("b/missing"), nullptr);
    EXPECT_EQ(r.find("deep"), nullptr) << "a plain name finds direct children only";
    EXPECT_EQ(r.find("b/deep")->root(), &r);
    EXPECT_TRUE(r.find("b/deep")->isChildOf(r));
    // The test looks only upward: b is below r, so r is not a child of b.
    EXPECT_FALSE(r.isChildOf(*r.find("b")));

    GameObject* second = GameObject::create("Second");
    auto roots = engine.scenes().activeScene().rootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[1], second);
    // For a transform without a parent the siblings are the scene's other roots, so this reorders
    // the scene's root list and moves Root to index 1.
    second->transform().setAsFirstSibling();
    EXPECT_EQ(engine.scenes().activeScene().rootObjects()[0], second);
    EXPECT_EQ(root->transform().siblingIndex(), 1);
}

TEST_F(TransformTest, ACycleIsRefused) {
    Transform& a = GameObject::create("A")->transform();
    Transform& b = GameObject::create("B", &a)->transform();
    // Covers both ways to close a loop, a transform under itself and one under its own descendant.
    // Each attempt logs one message and leaves the hierarchy as it was, since walks up the parents
    // would not end in a loop.
    b.setParent(&b);
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(log.count("cannot be parented to itself or to one of its descendants"), 2u);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesAndBack) {
    GameObject* off = GameObject::createInactive("Off");
    GameObject* mover = GameObject::create("Mover");
    addRecorder(mover, "M");
    // Lets awake, onEnable and start happen first, so the trace after the clear holds only what
    // the reparenting causes.
    frame();
    trace().clear();
    // The hooks run inside setParent() itself; no frame is stepped before the trace is compared.
    mover->transform().setParent(&off->transform());
    EXPECT_FALSE(mover->activeInHierarchy());
    mover->transform().setParent(nullptr);
    EXPECT_TRUE(mover->activeInHierarchy());
    EXPECT_EQ(trace().str(), "M.onDisable M.onEnable");
}

TEST_F(TransformTest, VersionAndHasChangedFollowPoseChangesAbove) {
    Transform& parent = GameObject::create("P")->transform();
    Transform& child = GameObject::create("C", &parent)->transform();
    // The flag is set by pose changes and cleared by whoever reads it, so the test resets it
    // before moving the parent.
    child.hasChanged = false;
    const uint64_t v = child.version();
    parent.setLocalPosition({1, 0, 0});
    // The child's local pose did not change, but its world pose did, so a change in an ancestor
    // must show in the child's version as well.
    EXPECT_GT(child.version(), v);
    EXPECT_TRUE(child.hasChanged);
    const uint64_t v2 = child.version();
    // Neither creating an unrelated object nor a plain read may raise the version, or code that
    // compares versions would redo its work for nothing.
    GameObject::create("Other");
    child.siblingIndex();
    EXPECT_EQ(child.version(), v2);
    // Leaving the parent keeps the world position at (1, 0, 0), but the local position goes from
    // the origin to that value, so the version still rises.
    child.setParent(nullptr);
    EXPECT_GT(child.version(), v2);
    expectNear(child.position(), {1, 0, 0});
}

TEST_F(TransformTest, DetachChildrenKeepsTheirWorldPoses) {
    Transform& parent = posedParent();
    Transform& child = GameObject::create("C", &parent)->transform();
    child.setLocalPosition({1, 1, 1});
    // Taken before the detach, because afterwards the local position has to hold this world value
    // and is no longer (1, 1, 1).
    const Vector3 world = child.position();
    parent.detachChildren();
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(parent.childCount(), 0);
    expectNear(child.position(), world);
}

// The world position read on its own must be the world matrix's translation to the bit, however the
// pose above changed since the last read.
TEST_F(TransformTest, PositionIsTheWorldMatrixTranslationAfterEveryChange) {
    Transform& grandparent = posedParent();
    Transform& parent = GameObject::create("Middle")->transform();
    // Passing false keeps the local values as they are; the setters below then define the pose in
    // the new parent's space.
    parent.setParent(&grandparent, false);
    parent.setLocalPosition({-0.3f, 0.7f, 1.9f});
    parent.setLocalRotation(Quaternion::euler(33, -71, 5));
    // Uneven scales combined with turns on two levels bring rounding into the result, so two
    // different ways of computing the position would likely differ in the last bits.
    parent.setLocalScale({1.5f, 0.25f, 3});
    Transform& child = GameObject::create("Child")->transform();
    child.setParent(&parent, false);
    child.setLocalPosition({0.1f, -2.3f, 7.7f});

    // The changes run in this order on the same three transforms, each starting from the state the
    // last one left. Together they touch the child, its parent and its grandparent, and finally
    // the parent link itself.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"child moved",
         [&] {
             child.setPosition({3.3f, 1.1f, -0.9f});
         }},
        {"child posed",
         [&] {
             child.setPositionAndRotation({0.2f, 0.4f, 0.6f}, Quaternion::euler(1, 2, 3));
         }},
        {"parent moved",
         [&] {
             parent.setLocalPosition({5, -5, 0.125f});
         }},
        {"parent turned", [&] { parent.setRotation(Quaternion::euler(80, 10, -20)); }},
        {"grandparent scaled",
         [&] {
             grandparent.setLocalScale({0.5f, 4, 1});
         }},
        {"grandparent moved",
         [&] {
             grandparent.setPosition({-7, 0.3f, 2});
         }},
        {"child reparented", [&] { child.setParent(&grandparent, true); }},
        {"child reparented back", [&] { child.setParent(&parent, false); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // A read before the change fills the cache the change must invalidate.
        (void)child.position();
        change();
        // The position is read before the matrix on purpose: asking for the matrix first could
        // refresh the cached state and hide a stale position.
        const Vector3 read = child.position();
        const Vector3 fromMatrix = child.localToWorldMatrix().position();
        // Comparing bytes is stricter than ==, which treats 0 and -0 as equal.
        EXPECT_EQ(std::memcmp(&read, &fromMatrix, sizeof(Vector3)), 0)
            << read.x << " " << read.y << " " << read.z << " vs " << fromMatrix.x << " " << fromMatrix.y
            << " " << fromMatrix.z;
        // An independent check through the parent: position and matrix could match each other and
        // still both be out of date.
        expectNear(child.position(), child.parent()->transformPoint(child.localPosition()));
    }
}

}  // namespace
}  // namespace engine::testing
