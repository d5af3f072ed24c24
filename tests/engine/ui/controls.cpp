/*
 * Drives buttons, toggles, sliders, input fields and particle images through injected touches,
 * injected typing and stepped frames. Input is queued first and takes effect when frames run, so
 * checks on it follow a frame call. Listeners record what they are told into local counters and
 * lists, which lets the tests check the number and order of notifications as well as the final
 * state. An element placed at offset (0, 0) is centred on pixel (500, 1000).
 */
#include <vector>

#include "engine/input/touch_screen_keyboard.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_particle_image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ControlsTest = UITest;

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractable) {
    Image& img = image("Button", nullptr, {0, 0}, {200, 100});
    auto* button = img.gameObject().addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    struct Case {
        const char* name;
        std::function<void()> setup;
        int expectedClicks;
    };
    // The group sits on the canvas object above the button, so its flag reaches the button from an
    // ancestor.
    CanvasGroup* group = canvasObject->addComponent<CanvasGroup>();
    const Case cases[] = {
        {"interactable", [] {}, 1},
        {"flag off", [&] { button->interactable = false; }, 0},
        {"group not interactable", [&] { group->interactable = false; }, 0},
        {"group ignored when disabled",
         [&] {
             // The flag alone would block the click, as in the row before; disabling the component
             // takes the group out of account.
             group->interactable = false;
             group->setEnabled(false);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one button and one group, so every flag and the count return to their
        // start before the row's own change.
        button->interactable = true;
        group->interactable = true;
        group->setEnabled(true);
        clicks = 0;
        c.setup();
        InputInjector::tap(0, {500, 1000});
        engine.runFrames(2);
        EXPECT_EQ(clicks, c.expectedClicks);
    }
}

TEST_F(ControlsTest, PressedButtonTintsItsGraphic) {
    Image& img = image("Button", nullptr, {0, 0}, {200, 100});
    auto* button = img.gameObject().addComponent<Button>();
    // Nothing assigned this graphic: the button took the image on its own object.
    EXPECT_EQ(button->targetGraphic.get(), &img);
    // The touch is begun and not ended, which keeps the button held down for the checks that
    // follow.
    InputInjector::beginTouch(0, {500, 1000});
    frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(img.tint(), button->colors.pressedColor);
    button->interactable = false;
    // Refreshes the tint directly, without running a frame. The touch is still down, so this also
    // shows that the disabled colour wins over the pressed one.
    button->updateTint();
    EXPECT_EQ(img.tint(), button->colors.disabledColor);
}

TEST_F(ControlsTest, AThrowingClickListenerIsLoggedWithTheButtonName) {
    LogCapture log;
    auto* button = image("Play", nullptr, {0, 0}, {200, 100}).gameObject().addComponent<Button>();
    // The exception must be caught on its way out of the listener: if it escaped, the frame call
    // below would throw and the test would fail.
    button->onClick.addListener([] { throw std::runtime_error("click failed"); });
    InputInjector::tap(0, {500, 1000});
    engine.runFrames(2);
    EXPECT_TRUE(log.contains("Exception in Play: click failed"));
}

TEST_F(ControlsTest, TogglesFlipAndGroupsKeepOneOn) {
    // Builds a toggle with a check mark as its child. The mark is the toggle's graphic, which is
    // shown or hidden with the state.
    auto make = [&](const char* name, Vector2 pos) {
        Image& img = image(name, nullptr, pos, {100, 100});
        Image& check = image("Check", &img.gameObject(), {0, 0}, {50, 50});
        auto* t = img.gameObject().addComponent<Toggle>();
        t->graphic = &check;
        return t;
    };
    Toggle* a = make("A", {-200, 0});
    Toggle* b = make("B", {200, 0});
    std::vector<std::string> changes;
    a->onValueChanged.addListener(
        [&](bool on) { changes.push_back(std::string("A ") + (on ? "on" : "off")); });
    b->onValueChanged.addListener(
        [&](bool on) { changes.push_back(std::string("B ") + (on ? "on" : "off")); });
    // A sits 200 left of the centre, at x 300. The toggles start on, so the first tap turns it
    // off.
    InputInjector::tap(0, {300, 1000});  // A off
    engine.runFrames(2);
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(a->graphic->enabled());

    auto* group = canvasObject->addComponent<ToggleGroup>();
    // Turns A on silently, so the list of changes gets no "A on" at this point.
    a->setIsOnWithoutNotify(true);
    a->setGroup(group);
    b->setGroup(group);  // b is on: a turns off
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    InputInjector::tap(0, {700, 1000});  // clicking the one that is on keeps it on
    engine.runFrames(2);
    EXPECT_TRUE(b->isOn());
    // Turning A on switches B off first, which is why "B off" comes before "A on" in the list. The
    // earlier tap on B changed nothing and added no entry.
    InputInjector::tap(0, {300, 1000});
    engine.runFrames(2);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    // Joining the group with b on turned a off (notified).
    EXPECT_EQ(changes, (std::vector<std::string>{"A off", "A off", "B off", "A on"}));
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{a});
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    Image& bar = image("Slider", nullptr, {0, 0}, {400, 40});
    RectTransform& fill = element("Fill", &bar.gameObject(), {0, 0}, {0, 0});
    auto* s = bar.gameObject().addComponent<Slider>();
    // The slider shows its value by moving this rectangle's right anchor, so the fill needs no
    // size of its own.
    s->fillRect = &fill;
    std::vector<float> values;
    s->onValueChanged.addListener([&](float v) { values.push_back(v); });
    s->setMaxValue(10);
    // Above the maximum of 10, so the value is clamped, and the listener hears 10 rather than 12.
    s->setValue(12);
    EXPECT_EQ(s->value(), 10);
    s->setWholeNumbers(true);
    s->setValue(3.4f);
    EXPECT_EQ(s->value(), 3);
    // 3 of 10 puts the right anchor at 0.3; the y anchor stays at 1.
    EXPECT_EQ(fill.anchorMax(), Vector2(0.3f, 1));
    // The bar spans x 300..700: a press at 500 is the middle, dragging to 650 is 8.75, rounded 9.
    InputInjector::beginTouch(0, {500, 1000});
    // Splits the press and the move over two frames, so the slider takes the value 5 before it
    // goes on to 9.
    InputInjector::nextFrame();
    InputInjector::moveTouch(0, {650, 1000});
    engine.runFrames(2);
    EXPECT_EQ(s->value(), 9);
    // One entry for each real change: the clamped 12, the rounded 3.4, the press and the drag.
    // Setting the maximum and switching to whole numbers added none.
    EXPECT_EQ(values, (std::vector<float>{10, 3, 5, 9}));
}

TEST_F(ControlsTest, InputFieldEditsThroughTheKeyboard) {
    Image& box = image("Field", nullptr, {0, 0}, {400, 80});
    auto& label = *element("Text", &box.gameObject(), {0, 0}, {400, 80}).gameObject().addComponent<Text>();
    auto* field = box.gameObject().addComponent<InputField>();
    field->textComponent = &label;
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
    InputInjector::tap(0, {500, 1000});
    engine.runFrames(2);
    ASSERT_TRUE(field->isFocused());
    // Seven characters against a limit of 5: the last two are dropped in the field and in its
    // label.
    InputInjector::typeText("abcdefg");
    frame();
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(label.text, "abcde");
    InputInjector::submitKeyboard();
    frame();
    EXPECT_FALSE(field->isFocused());
    // Submitting ends the edit once, with the limited text.
    EXPECT_EQ(ended, std::vector<std::string>{"abcde"});

    // Cancelling restores the text from before the edit.
    field->activateInputField();
    // The two backspaces remove "e" and "d", then "z" is added, which gives "abcz".
    InputInjector::typeText("\b\bz");
    frame();
    EXPECT_EQ(field->text(), "abcz");
    InputInjector::cancelKeyboard();
    frame();
    EXPECT_EQ(field->text(), "abcde");
    field->contentType = InputContentType::Password;
    // Set after the content type, so the label is rebuilt under the password rule, with one star
    // per character.
    field->setText("pw");
    EXPECT_EQ(label.text, "**");
}

TEST_F(ControlsTest, ParticleImagePlaysWhenActivatedAndReportsItsEnd) {
    // Created inactive so that the settings below are in place before activation starts the
    // effect.
    GameObject* holder = GameObject::createInactive("Confetti", &canvasObject->transform());
    auto* p = holder->addComponent<UIParticleImage>();
    p->duration = 1;
    p->startLifetimeMin = 0.5f;
    p->startLifetimeMax = 2;
    int finished = 0;
    p->onFinished.addListener([&] { ++finished; });
    // The duration of 1 plus the longest lifetime of 2: a particle emitted at the very end still
    // gets its full life.
    EXPECT_FLOAT_EQ(p->totalDuration(), 3);
    EXPECT_FALSE(p->isPlaying());
    holder->setActive(true);
    EXPECT_TRUE(p->isPlaying());
    engine.runFrames(4, 0.7f);  // 2.8 s
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(finished, 0);
    frame();
    // After 2.8 s only 0.2 s are left, which this step covers by itself.
    engine.step(0.25f);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(p->raycastTarget);
}

TEST_F(ControlsTest, ParticleImageReportsEachParticleAsItsLifeEnds) {
    GameObject* holder = GameObject::createInactive("Coins", &canvasObject->transform());
    auto* p = holder->addComponent<UIParticleImage>();
    p->duration = 0.1f;
    p->startLifetimeMin = 1;
    p->startLifetimeMax = 2;
    p->burstCount = 5;  // lives 1, 1.25, 1.5, 1.75, 2
    std::vector<float> ended;
    // Stores the effect's own time at each end, so the order of the ends can be checked as well as
    // their number.
    p->onParticleFinished.addListener([&] { ended.push_back(p->time()); });
    EXPECT_FLOAT_EQ(p->particleLifetime(0), 1);
    // Lifetimes are spread evenly from minimum to maximum over the burst: index 2 of 5 gets 1 + 2
    // / 4 * (2 - 1) = 1.5.
    EXPECT_FLOAT_EQ(p->particleLifetime(2), 1.5f);
    EXPECT_FLOAT_EQ(p->particleLifetime(4), 2);
    holder->setActive(true);
    EXPECT_EQ(p->particleCount(), 5);
    engine.runFrames(9, 0.125f);  // 1.125 s
    // At 1.125 s the life of 1 is over and the next, of 1.25, is not.
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(p->particleCount(), 4);
    engine.runFrames(8, 0.125f);  // 2.125 s: all gone, the emitter ends too
    ASSERT_EQ(ended.size(), 5u);
    // The ends lie 0.25 s apart and the frames are 0.125 s long, so no two particles end in the
    // same frame and the times rise strictly.
    for (size_t i = 1; i < ended.size(); ++i)
        EXPECT_LT(ended[i - 1], ended[i]);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    // Playing again is a fresh burst.
    p->play();
    engine.runFrames(20, 0.125f);
    // Five ends from the first run and five from the second, whose 2.5 s outlast the longest life
    // of 2.
    EXPECT_EQ(ended.size(), 10u);
}

TEST_F(ControlsTest, ParticleImageWithOneParticleReportsItAtTheLongestLife) {
    GameObject* holder = GameObject::createInactive("Coin", &canvasObject->transform());
    auto* p = holder->addComponent<UIParticleImage>();
    p->startLifetimeMin = 0.5f;
    p->startLifetimeMax = 1;
    // A lone particle leaves no range to spread over, and it takes the maximum life rather than
    // the minimum.
    p->burstCount = 1;
    int ended = 0;
    p->onParticleFinished.addListener([&] { ++ended; });
    holder->setActive(true);
    // 0.75 s lies between the two lifetimes, so a particle given the minimum of 0.5 would already
    // have ended.
    engine.runFrames(3, 0.25f);
    EXPECT_EQ(ended, 0);
    engine.runFrames(2, 0.25f);
    EXPECT_EQ(ended, 1);
}

TEST_F(ControlsTest, ParticleImageEmitsAtItsRateAfterTheBurstWhileItRuns) {
    GameObject* holder = GameObject::createInactive("Coins", &canvasObject->transform());
    auto* p = holder->addComponent<UIParticleImage>();
    p->duration = 1;
    p->startLifetimeMin = 0.5f;
    p->startLifetimeMax = 0.5f;
    p->burstCount = 2;
    p->setEmissionRate(4);  // two at once, then one every 0.25 s: 6 in all
    int ended = 0;
    p->onParticleFinished.addListener([&] { ++ended; });
    // The burst of 2 plus 1 s at 4 a second.
    EXPECT_EQ(p->totalParticles(), 6);
    EXPECT_FLOAT_EQ(p->particleEmitTime(1), 0);
    EXPECT_FLOAT_EQ(p->particleEmitTime(2), 0.25f);
    // Index 5 is the fourth particle after the burst, due at 4 / 4 = 1 s. Emission at the exact
    // end of the duration still counts.
    EXPECT_FLOAT_EQ(p->particleEmitTime(5), 1);
    holder->setActive(true);
    EXPECT_EQ(p->particleCount(), 2) << "only the burst at play time";
    engine.runFrames(2, 0.25f);  // 0.5 s: the burst ends, two more are out
    // Burst particles live 0.5 s and are gone; those emitted at 0.25 s and 0.5 s are alive.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(p->particleCount(), 2);
    engine.runFrames(4, 0.25f);  // 1.5 s: the last one, out at 1 s, ends
    EXPECT_EQ(ended, 6);
    EXPECT_FALSE(p->isPlaying());
    // A rate without a duration, or below zero, emits nothing more.
    p->duration = 0;
    // The burst does not depend on the duration, so its 2 particles remain.
    EXPECT_EQ(p->totalParticles(), 2);
    p->duration = 1;
    // A negative rate counts as no emission and does not take particles away from the burst.
    p->setEmissionRate(-3);
    EXPECT_EQ(p->totalParticles(), 2);
}

}  // namespace
}  // namespace engine
