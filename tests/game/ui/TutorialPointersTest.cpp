#include "game/ui/TutorialPointers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/bezier/bezier_path.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

using uitest::child;

constexpr float kPi = 3.14159265358979f;

engine::Vector2 anchored(engine::Image* image) {
    return engine::RectTransform::of(image->gameObject()).anchoredPosition();
}

TEST(MoveAroundTutorialTest, TheHandStartsAtTheFiguresRightEndCrossesTheCentreAtAQuarterAndMovesWithTime) {
    uitest::BubbleTestScene scene;
    engine::GameObject& handObject = child(*scene.canvasObject, "Hand");
    auto* hand = handObject.addComponent<engine::Image>();
    auto* tutorial = scene.canvasObject->addComponent<MoveAroundTutorial>();
    tutorial->hand = hand;
    tutorial->scale = {200, 100};
    tutorial->offset = {30, -40};

    tutorial->place();
    EXPECT_NEAR(anchored(hand).x, 230.f, 1e-3f);
    EXPECT_NEAR(anchored(hand).y, -40.f, 1e-3f);

    tutorial->time = kPi / 2;
    tutorial->place();
    EXPECT_NEAR(anchored(hand).x, 30.f, 1e-3f);
    EXPECT_NEAR(anchored(hand).y, -40.f, 1e-3f);

    // Each frame advances the curve by frame time x timeScale and places the hand there.
    tutorial->time = 0;
    tutorial->timeScale = 2;
    scene.frames(16);  // 0.25 s
    EXPECT_NEAR(tutorial->time, 0.5f, 1e-5f);
    const engine::Vector2 expected = tutorial->pointAt(0.5f);
    EXPECT_NEAR(anchored(hand).x, expected.x, 1e-3f);
    EXPECT_NEAR(anchored(hand).y, expected.y, 1e-3f);
    EXPECT_GT(anchored(hand).y, -40.f);  // the upper half of the right loop
}

// An indicator on the bubble scene's canvas tracking an object at a world point; the camera sees (x, y, 10)
// at viewport (0.5 + x / 10, 0.5 + y / 20).
struct IndicatorFixture {
    uitest::BubbleTestScene scene;
    engine::Image* image = nullptr;
    ImageTrackingWorldObjectOnScreenBounds* tracker = nullptr;
    engine::Transform* target = nullptr;

    IndicatorFixture() {
        engine::GameObject& indicator = child(*scene.canvasObject, "Indicator");
        image = indicator.addComponent<engine::Image>();
        tracker = indicator.addComponent<ImageTrackingWorldObjectOnScreenBounds>();
        tracker->image = image;
        target = &scene.speaker({0, 0, 10});
        tracker->worldObject = target;
    }
    // Puts the object at viewport (vx, vy) and runs a frame.
    void seeAt(float vx, float vy) {
        target->setPosition({(vx - 0.5f) * 10, (vy - 0.5f) * 20, 10});
        scene.frames(1);
    }
};

TEST(ImageTrackingWorldObjectOnScreenBoundsTest, TheIndicatorShowsOnlyBeyondTheMarginAndSitsInsideTheEdge) {
    struct Case {
        const char* name;
        bool always;
        float vx, vy;
        bool shown;
        float x, y;  // as fractions of the canvas width and height
    };
    const Case cases[] = {
        {"10 % beyond the right edge", false, 1.1f, 0.5f, false, 0, 0},
        {"20 % beyond the right edge", false, 1.2f, 0.5f, true, 0.35f, 0},
        {"below and left of the view", false, -0.3f, -0.2f, true, -0.35f, -0.35f},
        {"above, inside horizontally", false, 0.75f, 1.4f, true, 0.25f, 0.35f},
        {"in the middle, always shown", true, 0.5f, 0.5f, true, 0, 0},
        {"near the left edge, always shown", true, 0.1f, 0.5f, true, -0.35f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndicatorFixture f;
        f.tracker->alwaysShowEvenWithinBounds = c.always;
        f.scene.frames(1);
        ASSERT_GT(f.tracker->width, 0.f);
        ASSERT_GT(f.tracker->height, 0.f);
        f.seeAt(c.vx, c.vy);
        EXPECT_EQ(f.image->enabled(), c.shown);
        if (!c.shown) continue;
        EXPECT_NEAR(anchored(f.image).x, c.x * f.tracker->width, 0.05f);
        EXPECT_NEAR(anchored(f.image).y, c.y * f.tracker->height, 0.05f);
    }
}

TEST(ImageTrackingWorldObjectOnScreenBoundsTest,
     TheIndicatorTurnsTowardsTheObjectAndHidesOnceTheObjectIsGone) {
    IndicatorFixture f;
    f.tracker->angleOffset = -90;
    f.scene.frames(1);
    EXPECT_FALSE(f.image->enabled());  // hidden from the start while the object is on screen
    f.seeAt(1.5f, 1.5f);               // up and to the right: 45 degrees from the centre
    ASSERT_TRUE(f.image->enabled());
    const engine::Transform& rect = f.image->gameObject().transform();
    EXPECT_NEAR(rect.localRotation().eulerAngles().z, 315.f, 1e-2f);

    f.tracker->worldObject = nullptr;
    f.scene.frames(1);
    EXPECT_FALSE(f.image->enabled());

    // A destroyed object is gone at the end of the frame that destroys it; the frame after hides the image.
    f.tracker->worldObject = f.target;
    f.seeAt(1.5f, 1.5f);
    ASSERT_TRUE(f.image->enabled());
    engine::destroy(&f.target->gameObject());
    f.scene.frames(2);
    EXPECT_FALSE(f.image->enabled());
}

TEST(MoveHandAroundTest, TheHandRunsAlongThePathAtItsSpeedAndFollowsTheEndRule) {
    uitest::BubbleTestScene scene;
    engine::GameObject* pathObject = engine::GameObject::create("Path");
    auto* creator = pathObject->addComponent<engine::PathCreator>();
    creator->setBezierPath(engine::BezierPath({{0, 0, 0}, {10, 0, 0}}, false, engine::PathSpace::xy));
    engine::GameObject* handObject = engine::GameObject::create("Hand");
    auto* hand = handObject->addComponent<MoveHandAround>();
    hand->pathCreator = creator;
    hand->speed = 8;
    hand->end = engine::EndOfPathInstruction::Stop;
    scene.frames(32);  // 0.5 s: 4 units
    EXPECT_NEAR(hand->dstTravelled, 4.f, 1e-4f);
    EXPECT_NEAR(handObject->transform().position().x, 4.f, 1e-3f);
    scene.frames(128);  // 20 units in all: held at the end
    EXPECT_NEAR(handObject->transform().position().x, 10.f, 1e-3f);
}

TEST(MoveToUiCanvasObjectTest, TheObjectFliesToTheTopRightCornerAtMost3000UnitsAFrameSecondAndShrinks) {
    uitest::BubbleTestScene scene;
    engine::Transform& item = scene.speaker({0, 0, 10});
    auto* flyer = item.gameObject().addComponent<MoveToUiCanvasObject>();
    scene.frames(1);
    EXPECT_NEAR(flyer->startScreenPosition.x, 500.f, 1e-2f);
    EXPECT_NEAR(flyer->startScreenPosition.y, 1000.f, 1e-2f);
    EXPECT_NEAR(flyer->endScreenPosition.x, 850.f, 1e-2f);
    EXPECT_NEAR(flyer->endScreenPosition.y, 1800.f, 1e-2f);
    EXPECT_NEAR(flyer->endScreenPosition.z, flyer->startScreenPosition.z - 5, 1e-4f);
    // The first frame's step runs from the start, at most 3000 / 64 units along the straight line.
    const engine::Vector3 moved = flyer->currentScreenPosition - flyer->startScreenPosition;
    EXPECT_NEAR(moved.magnitude(), 3000.f / 64, 1e-2f);
    scene.seconds(1);
    EXPECT_EQ(flyer->currentScreenPosition, flyer->endScreenPosition);
    EXPECT_NEAR(item.localScale().x, 0.65f, 1e-4f);
}

}  // namespace
