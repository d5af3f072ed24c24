/*
 * Builds small scenes on the fixture's canvas and checks two things: which graphics a screen point
 * hits, and which objects then receive pointer, drag and submit events. Raycast tests compare
 * lists of names, front first. Event tests inject touches, mouse buttons or keys, run frames so
 * the event system handles them, and compare one shared list of strings, so the order across
 * objects is checked as well as the content. Injected input has no effect on that list until a
 * frame runs. Positions given to the scene helpers are offsets from the screen centre, while
 * raycasts and touches use screen pixels.
 */
#include "engine/ui/event_system.h"

#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Records the pointer events it hears, as "<object> <event>".
class Recorder : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public SubmitHandler {
    PP_TYPE_INLINE(Recorder, Behaviour)
  public:
    // Has to be set before the first event arrives, because note() writes through it unchecked.
    // EventSystemTest::recorder() does this.
    std::vector<std::string>* log = nullptr;
    bool throwOnDown = false;
    void note(const char* what) { log->push_back(gameObject().name() + " " + what); }
    void onPointerDown(PointerEventData&) override {
        note("down");
        // Throws after the note, so the list still shows that the handler was reached.
        if (throwOnDown) throw std::runtime_error("handler broke");
    }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onBeginDrag(PointerEventData&) override { note("beginDrag"); }
    void onDrag(PointerEventData& e) override {
        // Writes the horizontal delta only, cut to a whole number: a move from x 505 to 520 gives
        // "drag 15", and a purely vertical move gives "drag 0".
        log->push_back(gameObject().name() + " drag " + std::to_string(int(e.delta.x)));
    }
    void onEndDrag(PointerEventData&) override { note("endDrag"); }
    void onSubmit(BaseEventData&) override { note("submit"); }
};

// Hears presses and clicks, but does not drag.
class PressAndClick : public Behaviour,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler {
    PP_TYPE_INLINE(PressAndClick, Behaviour)
  public:
    // Set by the test itself, since recorder() only attaches a Recorder. It points at the same
    // list, so both kinds of handler appear in one sequence.
    std::vector<std::string>* log = nullptr;
    void onPointerDown(PointerEventData&) override { log->push_back(gameObject().name() + " down"); }
    void onPointerUp(PointerEventData&) override { log->push_back(gameObject().name() + " up"); }
    void onPointerClick(PointerEventData&) override { log->push_back(gameObject().name() + " click"); }
};

class EventSystemTest : public UITest {
  protected:
    // Returns the component so that a test can still change it, as the throwing test does with
    // throwOnDown.
    Recorder& recorder(GameObject& g) {
        auto* r = g.addComponent<Recorder>();
        r->log = &events;
        return *r;
    }
    // Filled by every handler of a test and never emptied between steps, so each expectation names
    // the whole history so far.
    std::vector<std::string> events;
};

TEST_F(EventSystemTest, RaycastListsEveryHitFrontToBack) {
    // Screen centre is (500, 1000).
    Image& back = image("Back", nullptr, {0, 0}, {400, 400});
    // On the x axis Back covers 300 to 700, Middle 400 to 600, Front 500 to 600 and Elsewhere 775
    // to 825. So x = 510 lies in the first three, and x = 420 misses Front.
    image("Middle", &back.gameObject(), {0, 0}, {200, 200});
    image("Front", nullptr, {50, 0}, {100, 100});
    image("Elsewhere", nullptr, {300, 0}, {50, 50});
    EXPECT_EQ(hitNames({510, 1000}), (std::vector<std::string>{"Front", "Middle", "Back"}));
    EXPECT_EQ(hitNames({420, 1000}), (std::vector<std::string>{"Middle", "Back"}));
    // The screen corner lies outside every image, which gives an empty list and not an error.
    EXPECT_EQ(hitNames({0, 0}), std::vector<std::string>{});
    // Results carry their rank.
    const auto r = EventSystem::current().raycastAll({510, 1000});
    EXPECT_EQ(r[0].index, 0);
    EXPECT_EQ(r[2].index, 2);
    EXPECT_EQ(r[0].canvas.get(), canvas);
}

TEST_F(EventSystemTest, SortingOrderPutsACanvasOnTopOfAnother) {
    image("OnFirst", nullptr, {0, 0}, {100, 100});
    GameObject* second = GameObject::create("Overlay");
    // This canvas is created later but sorts lower, so its image comes last: sortingOrder decides,
    // not the order of creation.
    second->addComponent<Canvas>()->sortingOrder = -1;
    image("OnSecond", second, {0, 0}, {100, 100});
    EXPECT_EQ(hitNames({500, 1000}), (std::vector<std::string>{"OnFirst", "OnSecond"}));
    // Only the field changes between the two casts, so the order has to be worked out from its
    // current value.
    second->getComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(hitNames({500, 1000}), (std::vector<std::string>{"OnSecond", "OnFirst"}));
}

// Each case first proves that the target is hit, then applies one change and expects nothing.
// Without the first check, a badly placed target would pass every case.
TEST_F(EventSystemTest, WhatIsNotHit) {
    struct Case {
        const char* name;
        // Receives both objects because some cases change the target itself and others change only
        // its parent.
        std::function<void(Image& image, GameObject& parent)> setup;
    };
    const Case cases[] = {
        {"raycast target off", [](Image& i, GameObject&) { i.raycastTarget = false; }},
        {"graphic disabled", [](Image& i, GameObject&) { i.setEnabled(false); }},
        {"object inactive", [](Image& i, GameObject&) { i.gameObject().setActive(false); }},
        {"parent inactive", [](Image&, GameObject& p) { p.setActive(false); }},
        {"group blocks",
         [](Image&, GameObject& p) { p.addComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"outside the mask", [](Image&, GameObject& p) { p.addComponent<Mask>(); }},
        {"outside the rect mask", [](Image&, GameObject& p) { p.addComponent<RectMask2D>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& parent = element("Parent", nullptr, {0, 0}, {50, 50});
        // The target covers x 550 to 650 and the parent only 475 to 525. The cast at x = 600 is
        // therefore inside the target but outside the parent, which is what the two mask cases
        // need.
        Image& target =
            image("Target", &parent.gameObject(), {100, 0}, {100, 100});  // reaches past the parent
        EXPECT_EQ(hitNames({600, 1000}), std::vector<std::string>{"Target"});
        c.setup(target, parent.gameObject());
        EXPECT_EQ(hitNames({600, 1000}), std::vector<std::string>{});
        // Takes the child along and acts at once, so the next case starts without this parent and
        // target.
        destroyImmediate(&parent.gameObject());
    }
}

// One scene is changed step by step with a cast after each change, so the steps depend on each
// other and cannot be reordered. Every cast uses the same point, which lies inside all the images;
// only the scene differs.
TEST_F(EventSystemTest, RaycastsSeeEveryChangeOfTheSceneAfterTheTargetsWereGathered) {
    Image& back = image("Back", nullptr, {0, 0}, {400, 400});
    using Names = std::vector<std::string>;
    EXPECT_EQ(hitNames({500, 1000}), Names{"Back"});
    Image& front = image("Front", nullptr, {0, 0}, {100, 100});
    EXPECT_EQ(hitNames({500, 1000}), (Names{"Front", "Back"})) << "created after the first cast";
    // Later siblings are in front of earlier ones, so moving Front to index 0 puts it behind Back.
    front.transform().setSiblingIndex(0);
    EXPECT_EQ(hitNames({500, 1000}), (Names{"Back", "Front"})) << "moved before its sibling";
    // A child is in front of its parent, which brings Front forward again without any sorting
    // order.
    front.transform().setParent(&back.transform(), false);
    EXPECT_EQ(hitNames({500, 1000}), (Names{"Front", "Back"})) << "moved under it";
    GameObject* overlay = GameObject::create("Overlay");
    overlay->addComponent<Canvas>()->sortingOrder = 3;
    image("OnTop", overlay, {0, 0}, {50, 50});
    EXPECT_EQ(hitNames({500, 1000}), (Names{"OnTop", "Front", "Back"})) << "a new canvas";
    // Disabling the canvas component is enough to hide OnTop from casts, though its object stays
    // active. Enabling it again must bring the image back.
    overlay->getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(hitNames({500, 1000}), (Names{"Front", "Back"})) << "its canvas disabled";
    overlay->getComponent<Canvas>()->setEnabled(true);
    // Hits are counted per graphic and not per object, so a second Image on the same object makes
    // its name appear twice.
    front.gameObject().addComponent<Image>();
    EXPECT_EQ(hitNames({500, 1000}), (Names{"OnTop", "Front", "Front", "Back"})) << "a graphic added";
    // Destruction waits for the end of the frame, so the overlay is still hit until frame() has
    // run. The destroyImmediate() calls below take effect without a frame.
    destroy(overlay);
    EXPECT_EQ(hitNames({500, 1000}), (Names{"OnTop", "Front", "Front", "Back"}))
        << "found until the end of the frame";
    frame();
    EXPECT_EQ(hitNames({500, 1000}), (Names{"Front", "Front", "Back"})) << "destroyed";
    // Removes the Image added last and keeps the first one, so the object is listed once again.
    destroyImmediate(front.gameObject().getComponents<Image>().back());
    EXPECT_EQ(hitNames({500, 1000}), (Names{"Front", "Back"})) << "a graphic removed";
    // Front was moved under Back, so destroying Back removes both and the list becomes empty.
    destroyImmediate(&back.gameObject());
    EXPECT_EQ(hitNames({500, 1000}), Names{});
}

TEST_F(EventSystemTest, GroupThatIgnoresParentsLetsRaycastsThrough) {
    RectTransform& outer = element("Outer", nullptr, {0, 0}, {50, 50});
    // On its own this would stop the target from being hit, as the "group blocks" case above
    // shows.
    outer.gameObject().addComponent<CanvasGroup>()->blocksRaycasts = false;
    RectTransform& inner = element("Inner", &outer.gameObject(), {0, 0}, {50, 50});
    // The inner group cuts off the outer one, so the outer blocksRaycasts no longer counts and the
    // target is hit.
    inner.gameObject().addComponent<CanvasGroup>()->ignoreParentGroups = true;
    image("Target", &inner.gameObject(), {0, 0}, {10, 10});
    EXPECT_EQ(hitNames({500, 1000}), std::vector<std::string>{"Target"});
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstAncestorThatHandlesThem) {
    Image& panel = image("Panel", nullptr, {0, 0}, {300, 300});
    Image& icon = image("Icon", &panel.gameObject(), {0, 0}, {50, 50});
    recorder(panel.gameObject());
    PointerEventData data;
    // The icon has no handler yet, so the call climbs to the panel, runs its handler and returns
    // the object that handled the event.
    EXPECT_EQ(ExecuteEvents::executeHierarchy(&icon.gameObject(), data, UIEvent::PointerDown),
              &panel.gameObject());
    EXPECT_EQ(events, std::vector<std::string>{"Panel down"});
    // Recorder does not handle Drop, so the search reaches the top without a result and gives
    // null.
    EXPECT_EQ(ExecuteEvents::getEventHandler(&icon.gameObject(), UIEvent::Drop), nullptr);
    // A handler on the icon itself wins.
    recorder(icon.gameObject());
    // Both objects now have a Recorder. The search starts at the icon itself and stops at the
    // first match.
    EXPECT_EQ(ExecuteEvents::getEventHandler(&icon.gameObject(), UIEvent::PointerDown), &icon.gameObject());
    // A disabled handler does not count.
    icon.gameObject().getComponent<Recorder>()->setEnabled(false);
    EXPECT_EQ(ExecuteEvents::getEventHandler(&icon.gameObject(), UIEvent::PointerDown), &panel.gameObject());
}

TEST_F(EventSystemTest, TapOnAnElementSendsDownUpAndClick) {
    Image& panel = image("Panel", nullptr, {0, 0}, {300, 300});
    image("Icon", &panel.gameObject(), {0, 0}, {50, 50});  // no handler: the panel takes it
    recorder(panel.gameObject());
    // The point is inside Icon, which covers 475 to 525 by 975 to 1025. The tap is spread over two
    // frames: the press arrives in the first, the release and the click in the second.
    InputInjector::tap(0, {505, 1003});
    frame();
    EXPECT_EQ(events, std::vector<std::string>{"Panel down"});
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Panel down", "Panel up", "Panel click"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereGivesNoClick) {
    Image& button = image("Button", nullptr, {0, 0}, {100, 100});
    recorder(button.gameObject());
    InputInjector::beginTouch(0, {500, 1000});
    // Far outside the button, which ends at 550 by 1050. The up event still goes to the pressed
    // object, but a click needs the release to be over it as well.
    InputInjector::endTouch(0, {900, 1900});
    engine.runFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Button down", "Button up"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    Image& handle = image("Handle", nullptr, {0, 0}, {300, 300});
    recorder(handle.gameObject());
    InputInjector::beginTouch(0, {500, 1000});
    // Puts what follows into a later frame. The deltas expected below depend on each move being
    // handled separately.
    InputInjector::nextFrame();
    InputInjector::moveTouch(0, {505, 1000});  // under the 10 px threshold
    InputInjector::nextFrame();
    // Now 20 px from the press, so the drag begins. The first delta is 15, counted from the
    // previous position 505 and not from the press at 500; the next move gives 530 - 520 = 10.
    InputInjector::moveTouch(0, {520, 1000});
    InputInjector::nextFrame();
    InputInjector::moveTouch(0, {530, 1000});
    InputInjector::endTouch(0, {530, 1000});
    // Enough for one frame per touch step: the press, three moves and the release.
    engine.runFrames(5);
    // The click still comes after a drag, because the object that was pressed is also the one that
    // was dragged. endDrag comes last.
    EXPECT_EQ(events,
              (std::vector<std::string>{"Handle down", "Handle beginDrag", "Handle drag 15", "Handle drag 10",
                                        "Handle up", "Handle click", "Handle endDrag"}));
}

TEST_F(EventSystemTest, DraggingAnotherObjectThanThePressedOneCancelsTheClick) {
    Image& list = image("List", nullptr, {0, 0}, {400, 400});
    Image& item = image("Item", &list.gameObject(), {0, 0}, {100, 100});
    // The list drags, the item is pressed and clicked but does not drag: a scroll list of buttons.
    recorder(list.gameObject());
    auto* press = item.gameObject().addComponent<PressAndClick>();
    press->log = &events;
    // Two steps of 20 px, so the first one already passes the threshold. The end at y = 1040 is
    // still inside the item, which reaches 1050, so it is the drag by another object that prevents
    // the click and not the place of release.
    InputInjector::drag(0, {500, 1000}, {500, 1040}, 2);  // ends over the item
    engine.runFrames(4);
    // "Item up" comes right after beginDrag, before the finger is lifted: the press is taken back
    // as soon as the list starts to drag. The drags read 0 because the movement is vertical.
    EXPECT_EQ(events, (std::vector<std::string>{"Item down", "List beginDrag", "Item up", "List drag 0",
                                                "List drag 0", "List endDrag"}));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedWithItsObjectAndInputGoesOn) {
    // Created before any input so that it is listening when the handler throws.
    LogCapture log;
    Image& a = image("Broken", nullptr, {0, 0}, {100, 100});
    recorder(a.gameObject()).throwOnDown = true;
    InputInjector::tap(0, {500, 1000});
    engine.runFrames(2);
    EXPECT_TRUE(log.containsLevel(LogLevel::Exception, "Exception in Broken: handler broke"));
    // The up and the click still arrive, so the exception neither stops the frame loop nor loses
    // track of the pressed object.
    EXPECT_EQ(events, (std::vector<std::string>{"Broken down", "Broken up", "Broken click"}));
}

TEST_F(EventSystemTest, ReturnSubmitsToTheSelectedObject) {
    Image& a = image("Field", nullptr, {0, 0}, {100, 100});
    recorder(a.gameObject());
    // A key has no position, so the selected object is the one that receives the submit event.
    EventSystem::current().setSelectedGameObject(&a.gameObject());
    InputInjector::pressKey(KeyCode::Return);
    frame();
    EXPECT_EQ(events, std::vector<std::string>{"Field submit"});
}

TEST_F(EventSystemTest, PointerOverAndScreenToLocal) {
    Image& a = image("A", nullptr, {100, 50}, {100, 100});
    // This is the centre of the image: 500 + 100 and 1000 + 50. Finger 3 is over it, while finger
    // 4 never touched the screen and so is over nothing.
    InputInjector::beginTouch(3, {600, 1050});
    frame();
    EXPECT_TRUE(EventSystem::current().isPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::current().isPointerOverGameObject(4));
    Vector2 local;
    // Asserted, because local means nothing if the call fails. The result is relative to the
    // image's centre at (600, 1050): 610 - 600 = 10 and 1030 - 1050 = -20.
    ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(a.rectTransform(), {610, 1030},
                                                                         nullptr, local));
    EXPECT_EQ(local, Vector2(10, -20));
}

TEST_F(EventSystemTest, AMouseFromTheWindowIsAPointerToo) {
    Image& a = image("A", nullptr, {0, 0}, {100, 100});
    recorder(a.gameObject());
    // The press and the release are injected together, yet give the same down, up and click over
    // two frames as a tap.
    InputInjector::mouseDown(0, {500, 1000});
    InputInjector::mouseUp(0, {500, 1000});
    engine.runFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"A down", "A up", "A click"}));
}

}  // namespace
}  // namespace engine
