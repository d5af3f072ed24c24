/*
 * Runs the transform shortcuts on real game objects: each test builds tweens, plays them in 0.25 s
 * frames and compares position, rotation or scale with values worked out by hand. Checks part way
 * through mostly set a linear ease, because the default OutQuad is already at 0.75 when half the
 * time has passed. The later tests cover the life of a target: a missing one, a destroyed one, and
 * finding tweens by their transform.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

class TransformTweenTest : public TweenTest {
  protected:
    Transform* make(const char* name, Vector3 position = {}, Transform* parent = nullptr) {
        auto* go = GameObject::create(name, parent);
        // The position is local, so under a parent it is an offset: a child at {1, 2, 3} of a
        // parent at {10, 0, 0} stands at {11, 2, 3} in the world.
        go->transform().setLocalPosition(position);
        return &go->transform();
    }
    // Frames of 0.25 s until `seconds` have passed.
    void play(float seconds) { frames(int(std::lround(seconds / kDt))); }
};

TEST_F(TransformTweenTest, MovesAndScalesReachTheirEnds) {
    Transform* parent = make("parent", {10, 0, 0});
    Transform* t = make("child", {1, 2, 3}, parent);
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform*)> build;
        Vector3 local, scale;
    } cases[] = {
        {"move",
         [](Transform* x) {
             // move aims at a world point, so under the parent at x = 10 the local x ends at -10.
             // In the same way moveX to 5 ends at local -5, while y and z need no correction.
             return tween::move(x, {0, 0, 0}, 1);
         },
         {-10, 0, 0},
         {1, 1, 1}},
        {"moveX", [](Transform* x) { return tween::moveX(x, 5, 1); }, {-5, 2, 3}, {1, 1, 1}},
        {"moveY", [](Transform* x) { return tween::moveY(x, 5, 1); }, {1, 5, 3}, {1, 1, 1}},
        {"moveZ", [](Transform* x) { return tween::moveZ(x, 5, 1); }, {1, 2, 5}, {1, 1, 1}},
        {"localMove",
         [](Transform* x) {
             return tween::localMove(x, {4, 4, 4}, 1);
         },
         {4, 4, 4},
         {1, 1, 1}},
        {"localMoveX", [](Transform* x) { return tween::localMoveX(x, 4, 1); }, {4, 2, 3}, {1, 1, 1}},
        {"localMoveY", [](Transform* x) { return tween::localMoveY(x, 4, 1); }, {1, 4, 3}, {1, 1, 1}},
        {"localMoveZ", [](Transform* x) { return tween::localMoveZ(x, 4, 1); }, {1, 2, 4}, {1, 1, 1}},
        {"scale",
         [](Transform* x) {
             return tween::scale(x, Vector3{1, 2, 3}, 1);
         },
         {1, 2, 3},
         {1, 2, 3}},
        {"uniform scale", [](Transform* x) { return tween::scale(x, 2.0f, 1); }, {1, 2, 3}, {2, 2, 2}},
        {"scaleX", [](Transform* x) { return tween::scaleX(x, 3, 1); }, {1, 2, 3}, {3, 1, 1}},
        {"scaleY", [](Transform* x) { return tween::scaleY(x, 3, 1); }, {1, 2, 3}, {1, 3, 1}},
        {"scaleZ", [](Transform* x) { return tween::scaleZ(x, 3, 1); }, {1, 2, 3}, {1, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one transform, so both values go back to the start before each. Position
        // and scale are both checked at the end, so a shortcut that disturbs the other one fails.
        t->setLocalPosition({1, 2, 3});
        t->setLocalScale(Vector3::one());
        auto h = c.build(t);
        EXPECT_TRUE(h.isActive());
        play(1);
        EXPECT_EQ(t->localPosition(), c.local);
        EXPECT_EQ(t->localScale(), c.scale);
        EXPECT_FALSE(h.isActive());
    }
}

TEST_F(TransformTweenTest, AxisMoveLeavesTheOtherAxesFree) {
    Transform* t = make("t");
    tween::moveX(t, 4, 1).setEase(Ease::Linear);
    play(0.5f);
    // Stands in for other code moving the object in mid-tween. The x is passed through unchanged
    // and y jumps to 7, which must survive because moveX only drives x.
    t->setPosition({t->position().x, 7, 0});
    play(0.5f);
    EXPECT_EQ(t->position(), Vector3(4, 7, 0));
}

TEST_F(TransformTweenTest, BlendableMovesAddUp) {
    Transform* t = make("t", {1, 1, 1});
    tween::blendableMoveBy(t, {2, 0, 0}, 1).setEase(Ease::Linear);
    tween::blendableMoveBy(t, {0, -4, 0}, 0.5f).setEase(Ease::Linear);
    tween::blendableLocalMoveBy(t, {0, 0, 1}, 1).setEase(Ease::Linear);
    // At half time the first move has added 1 on x, the second its whole -4 on y and the third 0.5
    // on z, all on top of {1, 1, 1}. Ordinary moves would overwrite one another instead.
    play(0.5f);
    EXPECT_EQ(t->position(), Vector3(2, -3, 1.5f));
    play(0.5f);
    EXPECT_EQ(t->position(), Vector3(3, -3, 2));
}

TEST_F(TransformTweenTest, RotateModesTurnTheirWay) {
    Transform* t = make("wheel");
    struct Case {
        const char* name;
        Vector3 start;
        std::function<TweenHandle(Transform*)> build;
        Vector3 atHalf, atEnd;
    } cases[] = {
        {"fast takes the short way",
         {0, 350, 0},
         [](Transform* x) {
             // From 350 to 10 is 20 degrees forwards, so half way is 360, the same as 0. Going
             // backwards would pass 180.
             return tween::localRotate(x, {0, 10, 0}, 1);
         },
         {0, 0, 0},
         {0, 10, 0}},
        {"fast never turns more than it must",
         {0, 0, 0},
         [](Transform* x) {
             // 2160 is exactly six turns, which ends facing the same way, so this mode does not
             // move at all.
             return tween::localRotate(x, {0, 2160, 0}, 1);
         },
         {0, 0, 0},
         {0, 0, 0}},
        {"beyond 360 spins six turns",
         {0, 0, 0},
         [](Transform* x) {
             // 2340 degrees in all. Half is 1170, three turns and 90, and the end is six turns and
             // 180.
             return tween::localRotate(x, {0, 2160 + 180, 0}, 1, RotateMode::FastBeyond360);
         },
         {0, 90, 0},
         {0, 180, 0}},
        {"relative turns by the whole offset",
         {0, 0, 0},
         [](Transform* x) {
             // The offset is not cut down to one turn: half of 1000 is 500, seen as 140, and the
             // whole is seen as 280.
             return tween::rotate(x, {0, 0, 1000}, 1).setRelative();
         },
         {0, 0, 140},
         {0, 0, 280}},
        {"shortest way is fast",
         {0, 0, 10},
         [](Transform* x) {
             // The way from 10 to 330 is 40 degrees backwards, so half way is -10, the same as
             // 350.
             return tween::rotate(x, {0, 0, 330}, 1, RotateMode::ShortestWay);
         },
         {0, 0, 350},
         {0, 0, 330}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t->setLocalEulerAngles(c.start);
        c.build(t).setEase(Ease::Linear);
        play(0.5f);
        // The half-way value is what tells the modes apart. A rotation does not show how many
        // whole turns led to it, so the end alone would look right for the wrong path.
        EXPECT_EQ(t->localRotation(), Quaternion::euler(c.atHalf));
        play(0.5f);
        EXPECT_EQ(t->localRotation(), Quaternion::euler(c.atEnd));
    }
    // Beyond 360: a quarter of the way is 585 degrees, so it has turned past one and a half turns.
    t->setLocalEulerAngles({0, 0, 0});
    tween::localRotate(t, {0, 2340, 0}, 1, RotateMode::FastBeyond360).setEase(Ease::Linear);
    play(0.25f);
    // 585 less one full turn is 225.
    EXPECT_EQ(t->localRotation(), Quaternion::euler(0, 225, 0));
}

TEST_F(TransformTweenTest, WorldAndLocalRotationsUnderARotatedParent) {
    Transform* parent = make("parent");
    parent->setRotation(Quaternion::euler(0, 90, 0));
    Transform* child = make("child", {}, parent);
    // The target is a world rotation, so under a parent already turned by 90 the child's local
    // turn ends at 90. The local tween below works the other way: 45 plus the parent's 90 is 135.
    tween::rotate(child, {0, 180, 0}, 1);
    play(1);
    EXPECT_EQ(child->rotation(), Quaternion::euler(0, 180, 0));
    EXPECT_EQ(child->localRotation(), Quaternion::euler(0, 90, 0));
    tween::localRotateQuaternion(child, Quaternion::euler(0, 45, 0), 1);
    play(1);
    EXPECT_EQ(child->rotation(), Quaternion::euler(0, 135, 0));
}

TEST_F(TransformTweenTest, AxisAddModesTurnAboutTheirAxes) {
    // The tilt is about x and the turn about y. Such rotations give different results in a
    // different order, which is what lets the two modes be told apart.
    const Quaternion tilted = Quaternion::euler(90, 0, 0);
    const Quaternion turn = Quaternion::euler(0, 90, 0);
    Transform* own = make("own");
    Transform* world = make("world");
    own->setRotation(tilted);
    world->setRotation(tilted);
    tween::rotate(own, {0, 90, 0}, 1, RotateMode::LocalAxisAdd);
    tween::rotate(world, {0, 90, 0}, 1, RotateMode::WorldAxisAdd);
    play(1);
    // A turn about the object's own axis is multiplied on the right, one about the world axis on
    // the left.
    EXPECT_EQ(own->rotation(), tilted * turn);
    EXPECT_EQ(world->rotation(), turn * tilted);
}

TEST_F(TransformTweenTest, BlendableRotationsAddUp) {
    Transform* t = make("t");
    tween::blendableRotateBy(t, {0, 90, 0}, 1).setEase(Ease::Linear);
    tween::blendableRotateBy(t, {0, 90, 0}, 0.5f).setEase(Ease::Linear);
    play(0.5f);
    // The first turn is half done at 45 and the shorter one complete at 90. The first then adds
    // its other 45 to reach 180.
    EXPECT_EQ(t->rotation(), Quaternion::euler(0, 135, 0));
    play(0.5f);
    EXPECT_EQ(t->rotation(), Quaternion::euler(0, 180, 0));

    // Fast keeps each angle within one turn; beyond 360 turns all of it.
    tween::blendableLocalRotateBy(t, {0, 450, 0}, 1).setEase(Ease::Linear);
    play(1);
    EXPECT_EQ(t->rotation(), Quaternion::euler(0, 270, 0));
    tween::blendableLocalRotateBy(t, {0, 450, 0}, 1, RotateMode::FastBeyond360).setEase(Ease::Linear);
    // Half of the full 450 is 225, counted from the 270 where the turn before ended.
    play(0.5f);
    EXPECT_EQ(t->rotation(), Quaternion::euler(0, 270 + 225, 0));
}

TEST_F(TransformTweenTest, QuaternionRotationTakesTheShorterArc) {
    Transform* t = make("t");
    tween::rotateQuaternion(t, Quaternion::euler(0, 90, 0), 1).setEase(Ease::Linear);
    play(0.5f);
    EXPECT_EQ(t->rotation(), Quaternion::euler(0, 45, 0));
    play(0.5f);
    // A relative quaternion is applied on the right of the start rotation, so it turns about the
    // axes the object has by then.
    tween::rotateQuaternion(t, Quaternion::euler(90, 0, 0), 1).setRelative();
    play(1);
    EXPECT_EQ(t->rotation(), Quaternion::euler(0, 90, 0) * Quaternion::euler(90, 0, 0));
}

TEST_F(TransformTweenTest, LookAtFacesThePoint) {
    Transform* t = make("t", {1, 0, 1});
    tween::lookAt(t, {5, 0, 1}, 1);
    play(1);
    // The point lies 4 units along x from the object, with the same y and z.
    EXPECT_EQ(t->forward(), Vector3(1, 0, 0));
}

TEST_F(TransformTweenTest, PunchAndShakeEndWhereTheyStarted) {
    Transform* t = make("t", {1, 2, 3});
    // A fixed seed gives the same shake on each run, so the bounds below cannot pass one day and
    // fail the next.
    Tweens::setRandomSeed(11);
    float largestShake = 0;
    tween::shakePosition(t, 1, 0.5f).onUpdate([&] {
        largestShake = std::max(largestShake, (t->localPosition() - Vector3(1, 2, 3)).magnitude());
    });
    play(0.5f);
    EXPECT_FALSE(t->localPosition() == Vector3(1, 2, 3));
    play(0.5f);
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3));
    EXPECT_GT(largestShake, 0.05f);
    // The strength limits each axis separately, so the longest offset is the diagonal, 0.5 *
    // sqrt(3), about 0.87. The small extra allows for rounding.
    EXPECT_LE(largestShake, 0.5f * std::sqrt(3.0f) + 1e-4f);

    tween::punchPosition(t, {0, 1, 0}, 1, 2);
    play(0.25f);  // the first swing peaks at a quarter
    // The offset at that peak is 0.75 on y, less than the full 1 of the punch.
    EXPECT_EQ(t->localPosition(), Vector3(1, 2.75f, 3));
    play(0.75f);
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3));
}

TEST_F(TransformTweenTest, ShakeIsRepeatableFromASeedAndSnaps) {
    Transform* t = make("t");
    // Puts the position and the seed back before building, so two runs differ only in what is
    // passed in. The callback writes to a local vector, which works because play(1) lasts the
    // whole shake and the tween ends before the return.
    auto run = [&](uint64_t seed, bool snap) {
        t->setLocalPosition({});
        Tweens::setRandomSeed(seed);
        std::vector<Vector3> seen;
        tween::shakePosition(t, 1, Vector3{3, 3, 0}, 10, 90, snap).onUpdate([&] {
            seen.push_back(t->localPosition());
        });
        play(1);
        return seen;
    };
    const auto first = run(5, false);
    EXPECT_EQ(first, run(5, false));
    EXPECT_NE(first, run(6, false));
    for (const Vector3& p : run(5, true)) {
        // A number equal to its own rounding is whole, which is what snapping promises for x and
        // y.
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_EQ(p.z, 0.0f);  // zero strength on z shakes in the xy plane
    }
}

TEST_F(TransformTweenTest, JumpHopsToItsEnd) {
    Transform* t = make("t");
    // Height 2 and two hops in 1 s, so a hop takes 0.5 s. The top of the first comes at 0.25 s
    // with x a quarter of the way, and it lands at 0.5 s with x = 2.
    tween::jump(t, {4, 0, 0}, 2, 2, 1).setEase(Ease::Linear);
    play(0.25f);
    EXPECT_EQ(t->position(), Vector3(1, 2, 0));
    play(0.25f);
    EXPECT_EQ(t->position(), Vector3(2, 0, 0));
    play(0.5f);
    EXPECT_EQ(t->position(), Vector3(4, 0, 0));
}

TEST_F(TransformTweenTest, PathRunsThroughTheWaypointsAtConstantSpeed) {
    Transform* t = make("t", {0, 0, 0});
    // The path starts where the object stands, so its length is 1 + 3 = 4. A quarter of the time
    // covers 1 unit, up to the corner, and half covers 2, one unit up the long side. Sharing the
    // time equally between the waypoints would reach the corner only at half time.
    tween::path(t, {{1, 0, 0}, {1, 3, 0}}, 1).setEase(Ease::Linear);
    play(0.25f);
    EXPECT_EQ(t->position(), Vector3(1, 0, 0));
    play(0.25f);
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
    play(0.5f);
    EXPECT_EQ(t->position(), Vector3(1, 3, 0));

    Transform* parent = make("parent", {5, 0, 0});
    Transform* child = make("child", {1, 1, 0}, parent);
    // Relative waypoints are offsets from the local start: {1, 0, 0} on {1, 1, 0} ends at {2, 1,
    // 0}. The parent's position does not enter into it.
    tween::localPath(child, {{1, 0, 0}}, 1).setRelative().setEase(Ease::Linear);
    play(1);
    EXPECT_EQ(child->localPosition(), Vector3(2, 1, 0));
}

TEST_F(TransformTweenTest, MissingTransformIsReportedAndBuildsNothing) {
    // A null target is logged as an error and gives back an empty handle, so a chain of settings
    // behind the call still works.
    auto h = tween::move(nullptr, {1, 1, 1}, 1);
    EXPECT_FALSE(h.isActive());
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: move has no target"));
    h.setEase(Ease::Linear).setLoops(2).onComplete([] {});  // settings on an empty handle do nothing
    frames(1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TransformTweenTest, DestroyedTransformEndsItsTweensEvenWithoutSafeMode) {
    // With safe mode off, the tweens have to notice the loss of their target without its help.
    Tweens::settings().useSafeMode = false;
    Transform* t = make("doomed");
    tween::move(t, {5, 5, 5}, 1);
    tween::rotate(t, {0, 90, 0}, 1);
    // The entries inside the sequence must go as well, including the shake whose turn has not come
    // yet.
    Tweens::sequence().append(tween::scale(t, 2.0f, 1)).append(tween::shakePosition(t, 1));
    frames(1);
    destroy(&t->gameObject());
    frames(8);  // freed memory after the second frame: nothing may touch it
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TransformTweenTest, KillByTransformFindsItsShortcuts) {
    Transform* t = make("t");
    Transform* other = make("other");
    // The handles are dropped on purpose: from here on the tweens can be found only through the
    // transform they were built for.
    tween::move(t, {1, 0, 0}, 1);
    tween::scale(t, 2.0f, 1);
    tween::move(other, {1, 0, 0}, 1);
    EXPECT_TRUE(Tweens::isTweening(t));
    // The result is the number of tweens killed, the move and the scale. The tween on the other
    // transform goes on.
    EXPECT_EQ(Tweens::kill(t), 2);
    EXPECT_FALSE(Tweens::isTweening(t));
    EXPECT_TRUE(Tweens::isTweening(other));
}

}  // namespace
}  // namespace engine::testing
