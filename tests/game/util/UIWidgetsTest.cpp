/*
 * Checks small UI components by setting their fields on inactive objects, activating them and
 * reading what they change on an image, rectangle, mesh or text. The event tests build a button
 * under a panel whose EventCounter records what the bubbling forwards. Events are executed
 * directly on the button, so the counter sees just what was passed up. The fixture owns the engine
 * and canvas, and its parent pointer follows the latest panel made.
 */
#include "game/util/UIWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/log/log.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kFrame = 1.f / 64.f;

// A handler of every event the bubbling passes on, counting them.
class EventCounter : public engine::Behaviour,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::DragHandler,
                     public engine::SubmitHandler {
    PP_TYPE_INLINE(EventCounter, engine::Behaviour)
  public:
    // The four pointer events share one counter and submit has its own, so a fully forwarded
    // sendAll() leaves 4 and 1.
    int events = 0, submits = 0;
    void onPointerDown(engine::PointerEventData&) override { ++events; }
    void onPointerUp(engine::PointerEventData&) override { ++events; }
    void onPointerClick(engine::PointerEventData&) override { ++events; }
    void onDrag(engine::PointerEventData&) override { ++events; }
    void onSubmit(engine::BaseEventData&) override { ++submits; }
};

class UIWidgetsTest : public ::testing::Test {
  protected:
    engine::GameObject& element(const char* name, engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::create(name, &parent->transform());
        engine::RectTransform::of(*object);
        return *object;
    }
    // A button under a parent that handles every event, with the bubbling (and an event trigger).
    UiButtonEventBubbling& button(bool withTrigger, ButtonBubbleBehaviour mode) {
        // A new panel for each call, so the counts start at zero for each case. It replaces the
        // parent pointer, which then refers to the latest panel.
        parent = element("Panel", canvas).addComponent<EventCounter>();
        engine::GameObject& object = element("Button", &parent->gameObject());
        // Inactive until the trigger and the mode are in place, so the bubbling finds both when it
        // starts.
        object.setActive(false);
        object.addComponent<engine::Button>();
        if (withTrigger) object.addComponent<EventTrigger>();
        auto* bubbling = object.addComponent<UiButtonEventBubbling>();
        bubbling->buttonBubbleBehaviour = mode;
        object.setActive(true);
        return *bubbling;
    }
    // Sends each event once, straight to the button, with no pointer or raycast involved. Submit
    // goes separately because it carries the base event data and not pointer data.
    void sendAll(UiButtonEventBubbling& from) {
        engine::PointerEventData pointer;
        engine::BaseEventData submit;
        engine::GameObject* object = &from.gameObject();
        for (engine::UIEvent e : {engine::UIEvent::PointerDown, engine::UIEvent::PointerUp,
                                  engine::UIEvent::PointerClick, engine::UIEvent::Drag})
            engine::ExecuteEvents::execute(object, pointer, e);
        engine::ExecuteEvents::execute(object, submit, engine::UIEvent::Submit);
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* canvas = [] {
        engine::GameObject* object = engine::GameObject::create("Canvas");
        object->addComponent<engine::Canvas>();
        return object;
    }();
    // Null until button() is called, so a test must call that before reading the counts.
    EventCounter* parent = nullptr;
};

TEST_F(UIWidgetsTest, ACircleTakesTheProgressUnclampedAndShowsAtMostAFullCircle) {
    auto* circle = element("Circle", canvas).addComponent<ProgressCircle>();
    circle->image = circle->gameObject().addComponent<engine::Image>();
    circle->setProgress(0.25f);
    EXPECT_FLOAT_EQ(circle->image->fillAmount(), 0.25f);
    circle->setProgress(1.4f);
    // The image's fill stops at 1, so progress of 1.4 reads back as a full circle.
    EXPECT_FLOAT_EQ(circle->image->fillAmount(), 1.f);
}

TEST_F(UIWidgetsTest, TheWidthIsTheParentsUpToTheLimit) {
    // The inner box's own width of 700 gives way in both cases: a parent of 400 is under the limit
    // and sets the width, while one of 900 is cut to the default limit of 500.
    for (const auto& [parentWidth, expected] : {std::pair{400.f, 400.f}, std::pair{900.f, 500.f}}) {
        engine::GameObject& box = element("Box", canvas);
        engine::RectTransform::of(box).setSizeDelta({parentWidth, 100});
        engine::GameObject& inner = element("Inner", &box);
        inner.setActive(false);
        engine::RectTransform::of(inner).setSizeDelta({700, 50});
        inner.addComponent<MaxWidthLimiter>();
        inner.setActive(true);
        // No frame has run since the activation, so the width must already be set by then.
        EXPECT_FLOAT_EQ(engine::RectTransform::of(inner).width(), expected) << "under " << parentWidth;
    }
}

TEST_F(UIWidgetsTest, AGradientColoursTheQuadsCornersAndLeavesASmallerMeshAlone) {
    // The larger mesh goes first and logs no warning, so the count of 1 checked below belongs to
    // the mesh of three.
    for (int vertices : {6, 3}) {
        engine::GameObject* object = engine::GameObject::createInactive("Background");
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->setVertices(std::vector<engine::Vector3>(size_t(vertices)));
        object->addComponent<engine::MeshFilter>()->setSharedMesh(mesh);
        auto* gradient = object->addComponent<GradientBackground>();
        gradient->topColor = engine::Color(1, 0, 0, 1);
        gradient->bottomColor = engine::Color(0, 0, 1, 1);
        object->setActive(true);
        engine.runFrames(1, kFrame);
        // mesh() gives the filter's own copy, while the shared mesh made above must stay without
        // colours, as checked at the end.
        const std::vector<engine::Color>& colors =
            object->getComponent<engine::MeshFilter>()->mesh()->colors();
        if (vertices < 4) {
            EXPECT_TRUE(colors.empty());
            EXPECT_EQ(log.count("fewer than four vertices"), 1u);
            continue;
        }
        // One colour per vertex, not four: even corners take the top colour and odd ones the
        // bottom. Vertices past the quad's corners get transparent black, as index 5 shows.
        ASSERT_EQ(colors.size(), 6u);
        EXPECT_EQ(colors[0], gradient->topColor);
        EXPECT_EQ(colors[1], gradient->bottomColor);
        EXPECT_EQ(colors[2], gradient->topColor);
        EXPECT_EQ(colors[3], gradient->bottomColor);
        EXPECT_EQ(colors[5], engine::Color(0, 0, 0, 0));
        EXPECT_TRUE(mesh->colors().empty()) << "its own copy is coloured";
    }
}

TEST_F(UIWidgetsTest, AnOutlineIsSetOnlyWhereAskedFor) {
    struct Case {
        float outlineWidth, dilate;
        float expectedWidth;
        engine::Color expectedColor;
    };
    const engine::Color authored(1, 1, 1, 1);
    // A value of -1 means not asked for. With both at -1 the authored width 2 and colour stay; a
    // width of 4 changes the width alone; a dilate of 3 becomes the width and turns the outline
    // black.
    for (const Case& c :
         {Case{-1, -1, 2, authored}, Case{4, -1, 4, authored}, Case{-1, 3, 3, engine::Color(0, 0, 0, 1)}}) {
        engine::GameObject& object = element("Label", canvas);
        object.setActive(false);
        auto* text = object.addComponent<engine::Text>();
        text->outlineWidth = 2;
        text->outlineColor = authored;
        auto* outline = object.addComponent<SetStyledTextOutline>();
        outline->outlineWidth = c.outlineWidth;
        outline->dilate = c.dilate;
        object.setActive(true);
        engine.runFrames(1, kFrame);
        EXPECT_FLOAT_EQ(text->outlineWidth, c.expectedWidth);
        EXPECT_EQ(text->outlineColor, c.expectedColor);
    }
}

TEST_F(UIWidgetsTest, AButtonWithATriggerKeepsItsEventsUnlessItAlwaysBubbles) {
    // forwarded is the number of pointer events expected at the parent, out of the four that
    // sendAll() sends.
    struct Case {
        bool trigger;
        ButtonBubbleBehaviour mode;
        int forwarded;
    };
    for (const Case& c : {Case{true, ButtonBubbleBehaviour::BubbleWithoutTrigger, 0},
                          Case{false, ButtonBubbleBehaviour::BubbleWithoutTrigger, 4},
                          Case{true, ButtonBubbleBehaviour::BubbleAlways, 4},
                          Case{false, ButtonBubbleBehaviour::DoNotBubble, 0}}) {
        UiButtonEventBubbling& b = button(c.trigger, c.mode);
        sendAll(b);
        EXPECT_EQ(parent->events, c.forwarded) << int(c.mode) << " trigger " << c.trigger;
        // Integer division turns the pointer count into the submit count: 4 / 4 = 1 when
        // everything is forwarded, 0 / 4 = 0 when nothing is.
        EXPECT_EQ(parent->submits, c.forwarded / 4);
    }
}

TEST_F(UIWidgetsTest, APressComesBackToTheButton) {
    UiButtonEventBubbling& b = button(false, ButtonBubbleBehaviour::BubbleAlways);
    engine::PointerEventData pointer;
    engine::ExecuteEvents::execute(&b.gameObject(), pointer, engine::UIEvent::PointerDown);
    // The panel handles the forwarded press as well, yet the event data must still name the button
    // as the pressed object.
    EXPECT_EQ(pointer.pointerPress.get(), &b.gameObject());
}

TEST_F(UIWidgetsTest, AHeldSubmitKeyDelaysTheForwardedSubmitUntilItIsReleased) {
    UiButtonEventBubbling& b = button(false, ButtonBubbleBehaviour::BubbleAlways);
    b.DelaySubmitTilKeyUp = true;
    engine::InputInjector::keyDown(engine::KeyCode::Return);
    // One frame with the key down, so that it counts as held before the submit arrives.
    engine.runFrames(1, kFrame);
    engine::BaseEventData submit;
    engine::ExecuteEvents::execute(&b.gameObject(), submit, engine::UIEvent::Submit);
    // Several frames pass with the key down, to show that the submit waits for the release and not
    // just for the next frame.
    engine.runFrames(5, kFrame);
    EXPECT_EQ(parent->submits, 0) << "held";
    engine::InputInjector::keyUp(engine::KeyCode::Return);
    engine.runFrames(2, kFrame);
    EXPECT_EQ(parent->submits, 1);
    // The waiting routine must end once it has forwarded the submit, not go on running.
    EXPECT_FALSE(b.delayedSubmit.isRunning());
}

}  // namespace
