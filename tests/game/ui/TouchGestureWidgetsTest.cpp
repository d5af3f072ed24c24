/*
 * Checks the small touch components: taps, double taps, swipes, holding, dragging and passing a
 * click on. Pointer handlers are mostly called directly with made-up event data, and the scene is
 * stepped for the time in between. The level tap goes through the level's InputManager instead,
 * and the click test injects a tap so that the engine picks the object under it. Results are read
 * from counters listening to the components' events, or from the components and their rectangles.
 */
#include "game/ui/TouchGestureWidgets.h"

#include <gtest/gtest.h>

#include "engine/input/input_injector.h"
#include "engine/ui/button.h"
#include "engine/ui/event_data.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::kFrame;

// Counts the events of a designer list.
struct Counter {
    int count = 0;
    void watch(engine::PersistentEvent<>& event) {
        // The listener holds `this`, so a Counter may not be moved and must outlive the last
        // firing of the event.
        event.addListener([this] { ++count; });
    }
};

class TouchGestureWidgetsTest : public ::testing::Test {
  protected:
    engine::PointerEventData pointerAt(engine::Vector2 position) {
        engine::PointerEventData data;
        data.position = position;
        return data;
    }
    uitest::UiTestScene scene;
};

TEST_F(TouchGestureWidgetsTest, LevelTapFiresOnlyForAQuickReleaseHeardThroughTheLevelsHub) {
    struct Case {
        int heldFrames;
        int taps;
    };
    // 0.3 s is 19.2 frames: 18 frames (0.28 s) is quick, 20 frames (0.31 s) is not.
    for (const Case& c : {Case{18, 1}, Case{20, 0}}) {
        // The hub is set on the level before the tap component is added below it, as that is where
        // the component hears touches.
        auto* level = engine::GameObject::create("Level")->addComponent<Level>();
        level->inputManager = level->gameObject().addComponent<Vimbel::InputManager>();
        auto* tap = uitest::child(level->gameObject(), "Tap").addComponent<DetectTap>();
        Counter taps;
        taps.watch(tap->OnSingleTap);
        level->inputManager->setTouchDown(true);
        scene.frames(c.heldFrames);
        level->inputManager->setTouchDown(false);
        EXPECT_EQ(taps.count, c.taps) << c.heldFrames;

        tap->setEnabled(false);  // no longer listening
        level->inputManager->setTouchDown(true);
        // Released in the same frame, quick enough to count if the component were still listening.
        level->inputManager->setTouchDown(false);
        EXPECT_EQ(taps.count, c.taps) << c.heldFrames;
        // Goes before `taps` leaves scope, because the event still holds a listener that points to
        // it.
        engine::destroyImmediate(&level->gameObject());
    }
}

TEST_F(TouchGestureWidgetsTest, DoubleTouchTellsSingleFromDoubleTaps) {
    auto& object = uitest::child(scene.canvas(), "Double");
    auto* touch = object.addComponent<DetectDoubleTouch>();
    Counter singles, doubles;
    singles.watch(touch->OnSingleTap);
    doubles.watch(touch->OnDoubleTap);
    engine::PointerEventData data = pointerAt({0, 0});

    // One tap: the single tap comes 0.4 s later.
    touch->onPointerDown(data);
    scene.seconds(0.39f);
    EXPECT_EQ(singles.count, 0);
    // Frames last 1/64 s, so two more bring the time from 0.39 s to about 0.42 s, past the 0.4 s
    // mark.
    scene.frames(2);
    EXPECT_EQ(singles.count, 1);
    EXPECT_EQ(scene.log().count("SingleTap"), 1u);

    // Two quick taps: only the double tap, at the second tap, and no single tap later.
    touch->onPointerDown(data);
    scene.seconds(0.2f);
    touch->onPointerDown(data);
    EXPECT_EQ(doubles.count, 1);
    EXPECT_EQ(scene.log().count("DoubleTap"), 1u);
    // Well over 0.4 s: a single tap left pending by the first touch would have fired.
    scene.seconds(1);
    EXPECT_EQ(singles.count, 1);

    // Three quick taps: a double tap, then a single tap 0.4 s after the third.
    touch->onPointerDown(data);
    scene.seconds(0.1f);
    touch->onPointerDown(data);
    scene.seconds(0.1f);
    touch->onPointerDown(data);
    EXPECT_EQ(doubles.count, 2);
    scene.seconds(0.38f);
    // The third touch starts afresh: nothing at 0.38 s after it, the single tap by 0.43 s.
    EXPECT_EQ(singles.count, 1);
    scene.seconds(0.05f);
    EXPECT_EQ(singles.count, 2);
    EXPECT_FALSE(touch->doubleTapInitialized);
}

TEST_F(TouchGestureWidgetsTest, SwipeNeedsDistanceDirectionAndSpeed) {
    struct Case {
        float dx;
        float seconds;
        bool right;
        bool swiped;
    };
    // What counts as speed is the time taken: 200 in 0.5 s is 400 per second, quicker than 31 in
    // 0.3 s at about 103, and is still refused. 31 is far enough, 29 is not, even in 0.1 s, and
    // the sign of dx has to match `right`.
    const Case cases[] = {
        {31, 0.3f, true, true},   {31, 0.3f, false, false}, {-31, 0.3f, false, true},
        {200, 0.5f, true, false}, {29, 0.1f, true, false},
    };
    for (const Case& c : cases) {
        auto& object = uitest::child(scene.canvas(), "Swipe");
        auto* swipe = object.addComponent<DetectHorizontalSwipe>();
        swipe->right = c.right;
        Counter swipes;
        swipes.watch(swipe->OnSwipe);
        engine::PointerEventData down = pointerAt({500, 500});
        swipe->onPointerDown(down);
        scene.seconds(c.seconds);
        engine::PointerEventData up = pointerAt({500 + c.dx, 620});  // vertical movement is ignored
        swipe->onPointerUp(up);
        EXPECT_EQ(swipes.count, c.swiped ? 1 : 0) << c.dx << " in " << c.seconds << " right " << c.right;
        engine::destroyImmediate(&object);
    }
}

TEST_F(TouchGestureWidgetsTest, HeldButtonAndPointerListenerFollowThePointer) {
    auto& object = uitest::child(scene.canvas(), "Held");
    auto* held = object.addComponent<HeldButton>();
    auto* listener = object.addComponent<PointerListener>();
    int calls = 0;
    listener->onTouchDown = [&calls] { ++calls; };
    engine::PointerEventData data = pointerAt({0, 0});
    held->onPointerDown(data);
    listener->onPointerDown(data);
    scene.frames(3);
    EXPECT_TRUE(held->buttonPressed);
    // The callback comes once a frame while the pointer is down: three frames, three calls.
    EXPECT_EQ(calls, 3);
    held->onPointerUp(data);
    listener->onPointerUp(data);
    scene.frames(3);
    EXPECT_FALSE(held->buttonPressed);
    EXPECT_EQ(calls, 3);
}

TEST_F(TouchGestureWidgetsTest, DraggedImageStaysWithinItsRadius) {
    engine::GameObject& canvas = scene.canvas();
    auto& object = uitest::child(canvas, "Knob");
    auto& rect = engine::RectTransform::of(object);
    // Anchored at the centre, so anchoredPosition is the offset from the middle of the canvas.
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setSizeDelta({50, 50});
    object.addComponent<engine::Image>();
    auto* drag = object.addComponent<DraggableImage>();
    drag->dragOnSurfaces = false;  // the canvas is the plane
    drag->limitToRadius = 100;
    // The component looks up its image by itself, and this frame gives it the chance.
    scene.frames(1);
    ASSERT_TRUE(drag->image);
    ASSERT_EQ(DraggableImage::FindInParents<engine::Canvas>(&object), canvas.getComponent<engine::Canvas>());
    EXPECT_EQ(DraggableImage::FindInParents<engine::Canvas>(nullptr), nullptr);

    // The canvas is 1080 x 1920: its centre (540, 960) is the knob's anchor.
    engine::PointerEventData data = pointerAt({540, 960});
    drag->onBeginDrag(data);
    EXPECT_TRUE(drag->touchDown);
    // 300 to the right of the centre, three times the limit, so the knob stops at 100.
    data.position = {840, 960};
    drag->onDrag(data);
    EXPECT_NEAR(rect.anchoredPosition().x, 100, 1e-3);
    EXPECT_NEAR(rect.anchoredPosition().y, 0, 1e-3);
    drag->onEndDrag(data);
    EXPECT_FALSE(drag->touchDown);

    // Without a limit the knob follows the pointer; with input off it does not move at all.
    drag->limitToRadius = 0;
    data.position = {540, 960};
    drag->onBeginDrag(data);
    data.position = {600, 1000};
    drag->onDrag(data);
    // The knob keeps its distance from the pointer: it stood at (100, 0) when grabbed at (540,
    // 960), and the pointer then moved by (60, 40), which gives (160, 40).
    EXPECT_NEAR(rect.anchoredPosition().x, 160, 1e-3);
    EXPECT_NEAR(rect.anchoredPosition().y, 40, 1e-3);
    drag->inputEnabled = false;
    data.position = {900, 900};
    drag->onDrag(data);
    // Had the drag been followed, x would be 100 + 360 = 460.
    EXPECT_NEAR(rect.anchoredPosition().x, 160, 1e-3);
}

// Counts the clicks its object gets.
class ClickCounter : public engine::Behaviour, public engine::PointerClickHandler {
    PP_TYPE_INLINE(ClickCounter, engine::Behaviour)
  public:
    int clicks = 0;
    void onPointerClick(engine::PointerEventData&) override { ++clicks; }
};

TEST_F(TouchGestureWidgetsTest, BubblerPassesAClickToTheButtonBelowAndNotToItself) {
    engine::GameObject& canvas = scene.canvas();
    auto& below = uitest::child(canvas, "Button");
    engine::RectTransform::of(below).setSizeDelta({400, 400});
    below.addComponent<engine::Image>();
    auto* button = below.addComponent<engine::Button>();
    int pressed = 0;
    button->onClick.addListener([&pressed] { ++pressed; });

    auto& overlay = uitest::child(canvas, "Overlay");
    auto& overlayRect = engine::RectTransform::of(overlay);
    // Stretched over the whole canvas and added after the button, so it lies on top and takes the
    // tap first; alpha 0 makes it invisible but still lets it be hit.
    overlayRect.setAnchors({0, 0}, {1, 1});
    overlayRect.setSizeDelta({0, 0});
    overlay.addComponent<engine::Image>()->setColor({1, 1, 1, 0});
    overlay.addComponent<EventBubbler>();
    auto* own = overlay.addComponent<ClickCounter>();
    scene.frames(1);

    // The centre of the canvas, where overlay and button overlap.
    engine::InputInjector::tap(0, {540, 960});
    scene.frames(3);
    EXPECT_EQ(pressed, 1);
    // The bubbler has to leave out its own object, otherwise the passed click would come back and
    // make this 2.
    EXPECT_EQ(own->clicks, 1);  // the direct click only
}

}  // namespace
