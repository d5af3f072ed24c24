// The smoothing steps, UI-rectangle operations, fluent setter and comparisons of the transform helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "game/util/Extensions.h"
#include "game/util/TransformUtils.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using H = TransformUtils::RectTransformAnchorHorizontal;
using V = TransformUtils::RectTransformAnchorVertical;

// Compares component by component within a tolerance, for values that passed through quaternions
// or rectangle corners and so carry rounding that an exact comparison would reject.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Each test gets its own engine and therefore an empty scene. The engine member is constructed
// before the constructor body runs, so the delta time set there is the one in force when the test
// starts.
class TransformUtilsOperationsTest : public ::testing::Test {
  protected:
    // The smoothing steps read the frame's delta time of the engine's clock.
    TransformUtilsOperationsTest() { engine::Time::state().deltaTime = 0.1f; }

    engine::Engine engine;
};

TEST_F(TransformUtilsOperationsTest, SmoothingStepsStartFromRestOnEveryCall) {
    const Vector3 from{0, 0, 0}, to{10, 0, 0};
    const Vector3 first = TransformUtils::smoothDampVector(from, to, 0.5f);
    EXPECT_GT(first.x, 0.f);
    EXPECT_LT(first.x, 10.f);
    // No velocity is carried over: the same call gives the same step, and a second step from there is
    // shorter than the engine's smoothing with its velocity kept.
    EXPECT_EQ(TransformUtils::smoothDampVector(from, to, 0.5f), first);
    // This step starts at first with zero velocity again. The reference below enters its second
    // step with the speed gained in its first, so it gets further in the same time.
    const Vector3 second = TransformUtils::smoothDampVector(first, to, 0.5f);
    Vector3 velocity{0, 0, 0};
    // Infinity leaves the speed uncapped, and 0.1 repeats the delta time the fixture sets. With
    // another value the two results could not be compared.
    Vector3 kept = Vector3::smoothDamp(from, to, velocity, 0.5f, engine::mathf::Infinity, 0.1f);
    kept = Vector3::smoothDamp(kept, to, velocity, 0.5f, engine::mathf::Infinity, 0.1f);
    EXPECT_GT(second.x, first.x);
    EXPECT_LT(second.x, kept.x);
}

TEST_F(TransformUtilsOperationsTest, EulerSmoothingTurnsTheShortWayRound) {
    struct Case {
        std::string name;
        float current, target;
        // The bounds are unwrapped degrees, so a step may leave the range 0 to 360. From 350 to 10
        // the short way is 20 degrees up, towards 370. From 0 to 270 it is 90 degrees down,
        // towards -90.
        float low, high;  // the step lands strictly between
    };
    const std::vector<Case> cases = {
        {"up across 360", 350, 10, 350, 370},
        {"down across 0", 10, 350, -10, 10},
        {"plain", 20, 80, 20, 80},
        {"more than half a turn apart", 0, 270, -90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // x and z get the same angles and must give the same step, while y starts at its target
        // and must stay there.
        const Vector3 step =
            TransformUtils::smoothDampEuler({c.current, 0, c.current}, {c.target, 0, c.target}, 0.3f);
        EXPECT_GT(step.x, c.low);
        EXPECT_LT(step.x, c.high);
        EXPECT_FLOAT_EQ(step.z, step.x);
        EXPECT_FLOAT_EQ(step.y, 0);
    }
    // An angle already at its target comes back exactly, without drift.
    EXPECT_EQ(TransformUtils::smoothDampEuler({90, 90, 90}, {90, 90, 90}, 0.3f), Vector3(90, 90, 90));

    const engine::Quaternion current = engine::Quaternion::euler(0, 350, 0);
    const engine::Quaternion target = engine::Quaternion::euler(0, 10, 0);
    const engine::Quaternion step = TransformUtils::smoothDampQuaternion(current, target, 0.3f);
    // The two rotations are 20 degrees apart through 0 and 340 the other way. Being under 20
    // degrees from both ends places the step on the short arc, and the 0.1 bound proves that it
    // moved at all.
    EXPECT_LT(engine::Quaternion::angle(step, target), 20.f);
    EXPECT_GT(engine::Quaternion::angle(step, current), 0.1f);
    EXPECT_LT(engine::Quaternion::angle(step, current), 20.f);
}

TEST_F(TransformUtilsOperationsTest, AnchorsByKind) {
    struct Case {
        H horizontal;
        V vertical;
        Vector2 min, max;
    };
    // The horizontal kind decides x of both anchors and the vertical kind decides y. Stretch
    // spreads an axis from 0 to 1, while the other kinds put both anchors on one value, with y
    // counted upwards, so Top is 1. The last case mixes the two.
    const std::vector<Case> cases = {
        {H::Stretch, V::Stretch, {0, 0}, {1, 1}},
        {H::Left, V::Top, {0, 1}, {0, 1}},
        {H::Center, V::Middle, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {H::Right, V::Bottom, {1, 0}, {1, 0}},
        {H::Stretch, V::Top, {0, 1}, {1, 1}},
    };
    // One element serves all cases, so each call must overwrite both anchors left by the case
    // before.
    auto& rt = engine::RectTransform::of(*GameObject::create("Element"));
    for (const Case& c : cases) {
        // Packs both kinds into one number for the failure message, the horizontal one in the
        // tens.
        SCOPED_TRACE(int(c.horizontal) * 10 + int(c.vertical));
        TransformUtils::setAnchor(rt, c.horizontal, c.vertical);
        EXPECT_EQ(rt.anchorMin(), c.min);
        EXPECT_EQ(rt.anchorMax(), c.max);
    }
}

TEST_F(TransformUtilsOperationsTest, EdgeInsetsOfAStretchedElement) {
    GameObject* panel = GameObject::create("Panel");
    // The known panel size makes the remaining size checkable: 100 - 10 - 20 = 70 wide and 100 - 5
    // - 15 = 80 high.
    engine::RectTransform::of(*panel).setSizeDelta({100, 100});
    GameObject* element = GameObject::create("Element", &panel->transform());
    auto& rt = engine::RectTransform::of(*element);
    TransformUtils::setAnchor(rt, H::Stretch, V::Stretch);
    TransformUtils::setLeft(rt, 10);
    TransformUtils::setRight(rt, 20);
    TransformUtils::setTop(rt, 5);
    TransformUtils::setBottom(rt, 15);
    EXPECT_EQ(rt.offsetMin(), Vector2(10, 15));
    // offsetMax is measured from the upper right anchor, so insets from the right and top edges
    // appear negated.
    EXPECT_EQ(rt.offsetMax(), Vector2(-20, -5));
    EXPECT_FLOAT_EQ(rt.width(), 70);
    EXPECT_FLOAT_EQ(rt.height(), 80);
}

TEST_F(TransformUtilsOperationsTest, SetPivotKeepsTheRectangleInPlace) {
    GameObject* panel = GameObject::create("Panel");
    engine::RectTransform::of(*panel).setSizeDelta({200, 200});
    GameObject* element = GameObject::create("Element", &panel->transform());
    auto& rt = engine::RectTransform::of(*element);
    rt.setSizeDelta({40, 20});
    rt.setAnchoredPosition({30, -10});
    // Taken once, before the loop. Each pivot change starts from the result of the previous one
    // but is compared with these corners, so a shift that adds up over several calls would show
    // too.
    const auto before = rt.worldCorners();
    for (Vector2 pivot : {Vector2(0, 0), Vector2(1, 1), Vector2(0.25f, 0.75f)}) {
        SCOPED_TRACE(std::to_string(pivot.x) + ", " + std::to_string(pivot.y));
        TransformUtils::setPivot(&rt, pivot);
        EXPECT_EQ(rt.pivot(), pivot);
        const auto after = rt.worldCorners();
        for (size_t i = 0; i < after.size(); ++i)
            expectNear(after[i], before[i]);
    }
    TransformUtils::setPivot(nullptr, {0, 0});  // none: nothing happens
}

TEST_F(TransformUtilsOperationsTest, ScreenSpaceRectangleIsScaledAroundThePosition) {
    GameObject* element = GameObject::create("Element");
    auto& rt = engine::RectTransform::of(*element);
    rt.setSizeDelta({40, 20});
    element->transform().setPosition({100, 50, 0});
    element->transform().setLocalScale({2, 2, 1});
    // The scale turns 40 x 20 into 80 x 40, and the corner lies half of that below the position:
    // 100 - 40 = 60 and 50 - 20 = 30.
    const engine::Rect r = TransformUtils::rectTransformToScreenSpace(rt);
    EXPECT_FLOAT_EQ(r.x, 60);
    EXPECT_FLOAT_EQ(r.y, 30);
    EXPECT_FLOAT_EQ(r.width, 80);
    EXPECT_FLOAT_EQ(r.height, 40);
}

TEST_F(TransformUtilsOperationsTest, FluentSetterChainsOnOneTransform) {
    GameObject* parent = GameObject::create("Parent");
    // The offset in y makes world and local coordinates differ, so a setter that used the wrong
    // space would be noticed.
    parent->transform().setPosition({0, 10, 0});
    GameObject* object = GameObject::create("Object", &parent->transform());
    engine::Transform& t = object->transform();

    TransformUtils::set(&t).x(1).y(2).z(3).addX(1).add({0, 0, 1});
    EXPECT_EQ(t.position(), Vector3(2, 2, 4));
    // World y is 2 here, so local y is -8 until localY replaces it with 1. Adding 2 locally and 1
    // in world space gives local 4, world 14. Local z goes from 4 to 0.
    TransformUtils::set(&t).localY(1).addLocalY(2).addLocalZ(-4).localX(5).addY(1);
    EXPECT_EQ(t.localPosition(), Vector3(5, 4, 0));
    EXPECT_EQ(t.position(), Vector3(5, 14, 0));
    // scale sets all three axes first, then x and z are replaced, so only y keeps the 3.
    TransformUtils::set(&t).scale(3).localScaleX(2).localScaleZ(0.5f);
    EXPECT_EQ(t.localScale(), Vector3(2, 3, 0.5f));

    t.setRotation(engine::Quaternion::euler(10, 20, 30));
    // Replaces the turn about y alone; the 10 and 30 degrees of the other axes must survive the
    // way through the quaternion.
    TransformUtils::set(&t).rotY(90);
    expectNear(t.eulerAngles(), {10, 90, 30});
    EXPECT_EQ(TransformUtils::instance.transform.get(), &t);
}

TEST(TransformUtilsComparisonTest, EvaluateByGrade) {
    using S = ArithmeticComparisonSign;
    struct Case {
        S grade;
        float left, right;
        bool expected;
    };
    // Every grade has a pair it accepts and one it refuses, and equal operands tell the strict
    // orderings from the inclusive ones. The value 7 is none of the five grades used above and
    // yields false even for equal operands.
    const std::vector<Case> cases = {
        {S::Equal, 2, 2, true},
        {S::Equal, 2, 3, false},
        {S::GreaterThan, 3, 2, true},
        {S::GreaterThan, 2, 2, false},
        {S::GreaterThanOrEqual, 2, 2, true},
        {S::GreaterThanOrEqual, 1, 2, false},
        {S::LessThan, 1, 2, true},
        {S::LessThan, 2, 2, false},
        {S::LessThanOrEqual, 2, 2, true},
        {S::LessThanOrEqual, 3, 2, false},
        {static_cast<S>(7), 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.grade)) + ": " + std::to_string(c.left) + " " +
                     std::to_string(c.right));
        // The operands are whole numbers, so the integer and the float overload must agree on
        // every case.
        EXPECT_EQ(Extensions::evaluate(c.grade, int(c.left), int(c.right)), c.expected);
        EXPECT_EQ(Extensions::evaluate(c.grade, c.left, c.right), c.expected);
    }
    // Floats compare equal within the engine's tolerance; the orderings stay exact.
    EXPECT_TRUE(Extensions::evaluate(S::Equal, 1.0f, 1.0f + 1e-7f));
    // 1 + 1e-7 rounds to the next float above 1. The same pair is therefore both equal and
    // greater, and callers can't treat the two grades as excluding each other.
    EXPECT_TRUE(Extensions::evaluate(S::GreaterThan, 1.0f + 1e-7f, 1.0f));
}

TEST(TransformUtilsConversionTest, GridCoordinatesToPoints) {
    EXPECT_EQ(TransformUtils::toV2(std::vector<IntVec2>{{1, 2}, {-3, 0}}),
              (std::vector<Vector2>{{1, 2}, {-3, 0}}));
    // An empty list converts to an empty list.
    EXPECT_TRUE(TransformUtils::toV2(std::vector<IntVec2>{}).empty());
}

}  // namespace
