// The booster widgets the road-sorting level shows over a board: taken from the family registry, placed at
// the board centre, played and gone once their animation is over.
#include "game/roadsort/levels/BoosterWidget.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/resources.h"
#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/util/TransformUtils.h"
#include "tests/support/service_stand_ins.h"

namespace {

// Sets up a level and the registry it takes widget templates from. The registry's widget
// references are left unset here, so each test assigns just those it needs.
class BoosterWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::resetServiceStandIns();
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        // The template is built in code: the factory puts the widget component on the root object
        // it is given. Tests refer to it by this same path.
        engine::Resources::registerTemplateFactory("tests/brush_widget", [](engine::GameObject& root) {
            root.addComponent<RoadSort::BrushWidget>();
        });
        engine::Resources::registerTemplateFactory("tests/hammer_widget", [](engine::GameObject& root) {
            root.addComponent<RoadSort::HammerWidget>();
        });
        level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
    }
    // Searches below the level's transform, so it finds only widgets parented there, and an empty
    // result means none was made or it is gone.
    template <class T>
    std::vector<T*> widgets() {
        std::vector<T*> found;
        TransformUtils::findAll<T>(&level->transform(), found, true);
        return found;
    }
    // Steps of 0.05 s, so 20 frames are one second.
    void frames(int n) { engine.runFrames(n, 0.05f); }

    engine::Engine engine;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    RoadSort::RoadSortLevel* level = nullptr;
};

// The rotation the widget's transform holds, against the Euler angles expected.
::testing::AssertionResult turnedTo(const engine::Transform& t, engine::Vector3 euler, bool local) {
    // Compares by the angle between the two rotations, so different Euler triples for the same
    // orientation still match. Half a degree of difference is tolerated.
    const float off =
        engine::Quaternion::angle(local ? t.localRotation() : t.rotation(), engine::Quaternion::euler(euler));
    if (off < 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << off << " degrees off";
}

TEST_F(BoosterWidgetTest, TheBrushPopsUpSweepsThreeTimesAndShrinksAwayAtTheBoardCentre) {
    refs->brushWidget = engine::AssetRef<engine::GameObject>("tests/brush_widget");
    // The hammer is registered too, so choosing the wrong template would show up below as a
    // hammer.
    refs->hammerWidget = engine::AssetRef<engine::GameObject>("tests/hammer_widget");
    const engine::Vector3 centre{2, 0, 3};
    level->playBoosterWidget(RoadSort::BoardBoosterWidget::Brush, centre);
    ASSERT_EQ(widgets<RoadSort::BrushWidget>().size(), 1u);
    EXPECT_TRUE(widgets<RoadSort::HammerWidget>().empty());
    RoadSort::BrushWidget* brush = widgets<RoadSort::BrushWidget>()[0];
    const engine::Transform& t = brush->transform();
    EXPECT_NEAR((t.position() - centre).magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(t.localScale().magnitude(), 0.0f, 1e-6f) << "it starts unseen";
    EXPECT_TRUE(turnedTo(t, {-40, 0, 0}, true));
    // Strokes of 0.35 s (7 frames of 0.05 s): out to +40, back to -40, +40, -40.
    const float swings[] = {40, -40, 40, -40};
    // The scale is checked after every stroke: the brush is full size by the end of the first, at
    // 0.35 s, and stays so through the fourth, at 1.4 s.
    for (float angle : swings) {
        frames(7);
        EXPECT_TRUE(turnedTo(t, {angle, 0, 0}, true)) << angle;
        EXPECT_NEAR((t.localScale() - engine::Vector3::one()).magnitude(), 0.0f, 1e-4f);
    }
    // 28 + 4 frames are 1.6 s, just before the end; two more make 1.7 s, just after it.
    frames(4);
    ASSERT_EQ(widgets<RoadSort::BrushWidget>().size(), 1u) << "still shrinking at 1.6 s";
    frames(2);
    EXPECT_TRUE(widgets<RoadSort::BrushWidget>().empty()) << "gone after its 1.65 s";
}

TEST_F(BoosterWidgetTest, TheHammerGrowsSwingsDownWithABounceAndShrinksAway) {
    refs->hammerWidget = engine::AssetRef<engine::GameObject>("tests/hammer_widget");
    level->playBoosterWidget(RoadSort::BoardBoosterWidget::Hammer, {1, 0, 1});
    ASSERT_EQ(widgets<RoadSort::HammerWidget>().size(), 1u);
    const engine::Transform& t = widgets<RoadSort::HammerWidget>()[0]->transform();
    EXPECT_NEAR(t.localScale().magnitude(), 0.0f, 1e-6f);
    frames(10);  // 0.5 s: grown
    EXPECT_NEAR((t.localScale() - engine::Vector3::one()).magnitude(), 0.0f, 1e-4f);
    // At 0.55 s the swing has just begun, so the hammer is still well away from its upright end
    // pose.
    frames(1);
    EXPECT_GT(engine::Quaternion::angle(t.rotation(), engine::Quaternion::identity()), 20.0f)
        << "the swing starts raised";
    frames(29);  // 2.0 s: the swing is over
    EXPECT_TRUE(turnedTo(t, {0, 0, 0}, false));
    // 44 frames are 2.2 s, inside the 2.25 s life; the next two reach 2.3 s.
    frames(4);
    ASSERT_EQ(widgets<RoadSort::HammerWidget>().size(), 1u);
    frames(2);
    EXPECT_TRUE(widgets<RoadSort::HammerWidget>().empty()) << "gone after its 2.25 s";
}

TEST_F(BoosterWidgetTest, APreviewPlaysFromTheRecordedRestPoseAndKeepsTheWidget) {
    auto* object = engine::GameObject::create("Brush", &level->transform());
    // The pose has to be set before the component is added, because the widget has already
    // recorded its rest scale by the time addComponent returns.
    object->transform().setLocalScale({2, 2, 2});
    object->transform().setLocalEulerAngles({10, 20, 0});
    auto* brush = object->addComponent<RoadSort::BrushWidget>();
    EXPECT_NEAR((brush->originalBrushScale - engine::Vector3{2, 2, 2}).magnitude(), 0.0f, 1e-5f);
    // From a rest of (10, 20, 0) the start is (-40, 20, 10): the sweep replaces x, y is kept, and
    // the rest x turns up in z. With a zero rest pose, as in the brush test above, this would not
    // be visible.
    brush->generate();
    EXPECT_TRUE(turnedTo(object->transform(), {-40, 20, 10}, true)) << "the third angle takes the rest x";
    frames(7);
    EXPECT_NEAR((object->transform().localScale() - engine::Vector3{2, 2, 2}).magnitude(), 0.0f, 1e-4f);
    // 47 frames are 2.35 s, well past the brush's 1.65 s, so the widget has shrunk to nothing but
    // still exists.
    frames(40);
    ASSERT_EQ(widgets<RoadSort::BrushWidget>().size(), 1u) << "a preview is not destroyed";
    EXPECT_NEAR(object->transform().localScale().magnitude(), 0.0f, 1e-5f);
    // Starts from the zero scale the preview left behind, so growing back to 2 shows that the
    // target is the recorded scale, not the current one.
    brush->smash(false);
    frames(7);
    EXPECT_NEAR((object->transform().localScale() - engine::Vector3{2, 2, 2}).magnitude(), 0.0f, 1e-4f)
        << "every play grows back to the rest scale";
}

TEST_F(BoosterWidgetTest, WithoutATemplateNothingIsShown) {
    // No widget reference was assigned in this test, so the call has to return without adding a
    // brush to the level.
    level->playBoosterWidget(RoadSort::BoardBoosterWidget::Brush, {});
    EXPECT_TRUE(widgets<RoadSort::BrushWidget>().empty());
}

}  // namespace
