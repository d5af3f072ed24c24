/*
 * Adds touch triggers to a level, starts it, and then either sends touches through the scene or
 * flips a guide point's flags directly, while listeners record what is raised. Triggers and their
 * settings are in place before startLevel(), so behaviour tied to enabling or starting is covered
 * too. Flags on a guide point are noticed as frames run, which is why those tests advance frames
 * after each change.
 */
#include "game/guidepoints/TouchEventTriggers.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/guidepoints/GuidePointScene.h"

namespace {

class TouchEventTriggersTest : public gametest::GuidePointScene {
  protected:
    // A trigger on an object of the level, set up before the level starts.
    template <class T>
    T* addTrigger() {
        return engine::GameObject::create("Trigger", &root->transform())->addComponent<T>();
    }
    // Counts events that carry no value; `values` collects the amounts from those that do.
    int raised = 0;
    std::vector<float> values;
};

TEST_F(TouchEventTriggersTest, TheAxisTriggerRaisesTheMovementAlongItsAxisTimesItsScale) {
    struct Case {
        bool requireAboveZero;
        float dx;
        std::vector<float> expected;
    };
    // The raised amount is the movement along the axis times the scale: 10 * 3 = 30. A movement of
    // -10 is dropped when requireAboveZero is set and gives -30 otherwise.
    const std::vector<Case> cases = {{true, 10, {30}}, {true, -10, {}}, {false, -10, {-30}}};
    auto* axis = addTrigger<TriggerEventOnTouchAxisMoved>();
    axis->axisNormal = {1, 0};
    axis->scale = 3;
    axis->listeners.addListener([this](float v) { values.push_back(v); });
    startLevel();
    for (const Case& c : cases) {
        values.clear();
        axis->requireAboveZero = c.requireAboveZero;
        touch({500, 900}, engine::TouchPhase::Began);
        frames(1);
        touch({500 + c.dx, 900}, engine::TouchPhase::Moved);
        frames(1);
        // The finger lifts where it last moved to, so the release adds no movement and a case
        // yields one event at most.
        touch({500 + c.dx, 900}, engine::TouchPhase::Ended);
        frames(1);
        EXPECT_EQ(values, c.expected) << "dx " << c.dx << " above zero " << c.requireAboveZero;
    }
    // The last case left requireAboveZero false, so the sign filter cannot be what keeps the list
    // empty here.
    axis->setEnabled(false);
    values.clear();
    touch({500, 900}, engine::TouchPhase::Began);
    touch({520, 900}, engine::TouchPhase::Moved);
    EXPECT_TRUE(values.empty()) << "unsubscribed when disabled";
}

TEST_F(TouchEventTriggersTest, TheHoldTriggerRaisesTheScaledFrameTimeEachHeldFrame) {
    auto* hold = addTrigger<TriggerEventOnHoldTouch>();
    hold->timeScale = 2;
    hold->listeners.addListener([this](float v) { values.push_back(v); });
    startLevel();
    touch({500, 900}, engine::TouchPhase::Began);
    frames(3);
    touch({500, 900}, engine::TouchPhase::Ended);
    // Frames after the release must add nothing; the count of three below comes from the held
    // frames alone.
    frames(3);
    ASSERT_EQ(values.size(), 3u);
    for (float v : values)
        EXPECT_NEAR(v, 2 * kDt, 1e-4f);
}

TEST_F(TouchEventTriggersTest, TheTouchTriggerRaisesOnItsTogglesAndIsNotSubscribedAgainWhenReenabled) {
    auto* onDown = addTrigger<TriggerEventOnTouch>();
    onDown->notifyOfTouchDown = true;
    onDown->listeners.addListener([this] { ++raised; });
    int atStart = 0;
    auto* upAtStart = addTrigger<TriggerEventOnTouch>();
    upAtStart->notifyOfTouchUp = true;
    // This trigger checks the finger's state when enabled. No finger is down, so it raises once at
    // the start, and the later release makes it two.
    upAtStart->tryTriggerEventOnEnable = true;
    upAtStart->listeners.addListener([&atStart] { ++atStart; });
    startLevel();
    EXPECT_EQ(atStart, 1) << "the finger is up at the start";
    touch({500, 900}, engine::TouchPhase::Began);
    frames(1);
    touch({500, 900}, engine::TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(atStart, 2);
    // Disabling ends the subscription and enabling does not bring it back, so the second
    // touch-down leaves the count at 1.
    onDown->setEnabled(false);
    onDown->setEnabled(true);
    touch({500, 900}, engine::TouchPhase::Began);
    frames(1);
    EXPECT_EQ(raised, 1);
}

TEST_F(TouchEventTriggersTest, AGuidePointTouchCancelledWithinTheDelayRaisesNeitherEvent) {
    GuidePoint* point = addGuidePoint({0, 0, 0});
    std::vector<const char*> heard;
    auto makeTrigger = [&](bool delayed, const char* name) {
        auto* t = addTrigger<TriggerEventOnGuidePointTouch>();
        t->guidePoint = point;
        t->notifyOnTouchDown = t->notifyOnTouchUp = true;
        t->delayToEnsureItWasntCancelled = delayed;
        t->listeners.addListener([&heard, name] { heard.push_back(name); });
    };
    makeTrigger(true, "delayed");
    startLevel();
    point->isTouchDown = true;
    // Shorter than the trigger's delay, whereas the 0.5 seconds used below are longer. Since the
    // touch-down is undone before the delay has passed, no down event is raised, and no up event
    // follows it either.
    frames(int(0.1f / kDt));
    point->isTouchDown = false;
    frames(int(0.5f / kDt));
    EXPECT_TRUE(heard.empty());
    // Held past the delay: one down event, however many checks were begun meanwhile.
    point->isTouchDown = true;
    frames(int(0.5f / kDt));
    EXPECT_EQ(heard, (std::vector<const char*>{"delayed"}));
    // The release also has to last past the delay before it is raised, as the second entry.
    point->isTouchDown = false;
    frames(int(0.5f / kDt));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TouchEventTriggersTest, WithoutTheDelayAGuidePointTouchRaisesAtOnce) {
    GuidePoint* point = addGuidePoint({0, 0, 0});
    auto* t = addTrigger<TriggerEventOnGuidePointTouch>();
    t->guidePoint = point;
    // notifyOnTouchUp keeps its default, so the release further down raises nothing.
    t->notifyOnTouchDown = true;
    t->listeners.addListener([this] { ++raised; });
    startLevel();
    point->isTouchDown = true;
    frames(1);
    EXPECT_EQ(raised, 1);
    point->isTouchDown = false;
    frames(1);
    EXPECT_EQ(raised, 1) << "touch-ups are not asked for";
}

TEST_F(TouchEventTriggersTest, TheAutocompletedTriggerRaisesOncePerComponentLife) {
    GuidePoint* point = addGuidePoint({0, 0, 0});
    auto* t = addTrigger<TriggerEventOnGuidePointAutocompleted>();
    t->guidePoint = point;
    t->listeners.addListener([this] { ++raised; });
    startLevel();
    EXPECT_EQ(raised, 0);
    point->autocompleted = true;
    // Three frames with the flag set raise one event, not one per frame. Clearing the flag and
    // setting it again does not rearm the trigger.
    frames(3);
    point->autocompleted = false;
    frames(1);
    point->autocompleted = true;
    frames(3);
    EXPECT_EQ(raised, 1);
}

}  // namespace
