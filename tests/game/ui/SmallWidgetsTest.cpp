/*
 * Tests small HUD widgets by setting their inputs directly, stepping the scene and reading the
 * images, texts and active flags they change. The widgets hang under the canvas of a shared
 * BubbleTestScene. Those with start-up work are assembled on an inactive object and activated once
 * their references are filled in. Most of the tests run a table of cases on one widget, so a later
 * case also checks that the state left by the earlier one is undone.
 */
#include "game/ui/SmallWidgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ProgressProvider.h"
#include "game/ui/LoadingAnimation.h"
#include "game/ui/ProgressionCircle.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using uitest::child;

// A progress source whose value a test sets between frames. It starts at 1, which the circles show
// as none green.
class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    float value = 1;
    float getProgress() override { return value; }
    void initialize() override {}
};

// Returns one anchor for both, since the dots are moved by setting the two to the same point. A
// mismatch is reported but does not stop the test.
Vector2 anchorOf(const engine::Image* image) {
    const RectTransform& rect = RectTransform::of(image->gameObject());
    EXPECT_EQ(rect.anchorMin(), rect.anchorMax()) << "both anchors move together";
    return rect.anchorMin();
}

class SmallWidgetsTest : public ::testing::Test {
  protected:
    // Four images under a created (inactive) widget object of type T.
    template <class T>
    T& dots(std::vector<engine::Image*>& out, std::size_t count = 4) {
        GameObject* object = GameObject::createInactive("Loading", &scene.canvasObject->transform());
        RectTransform::of(*object);
        T* widget = object->addComponent<T>();
        for (std::size_t i = 0; i < count; ++i) {
            engine::Image& dot = uitest::image(*object, "Dot" + std::to_string(i));
            // A position other than zero makes it visible whether a widget resets its dots:
            // LoadingAnimation2 brings four images to (0, 0) but leaves three at (5, 5).
            RectTransform::of(dot.gameObject()).setAnchoredPosition({5, 5});
            widget->images.emplace_back(&dot);
            out.push_back(&dot);
        }
        object->setActive(true);
        return *widget;
    }

    uitest::BubbleTestScene scene;
};

TEST_F(SmallWidgetsTest, AHealthBarReadsItsFillAndTakesANegativeValueAsEmpty) {
    GameObject& bar = child(*scene.canvasObject, "Health");
    auto* health = bar.addComponent<HealthBar>();
    health->image = &uitest::image(bar, "Fill");
    struct Case {
        float set, read;
    };
    // The order matters: -0.5 comes straight after 0.75, so a call that ignored negative values
    // would leave 0.75 and fail.
    for (Case c : {Case{0.75f, 0.75f}, Case{-0.5f, 0}, Case{0, 0}}) {
        health->setHealth(c.set);
        EXPECT_FLOAT_EQ(health->health(), c.read) << "set " << c.set;
        EXPECT_FLOAT_EQ(health->image->fillAmount(), c.read);
    }
}

TEST_F(SmallWidgetsTest, AHealthBarFollowsItsObjectAtTheEndOfEveryFrame) {
    engine::Transform& target = scene.speaker({1, 2, 10});
    GameObject& bar = child(*scene.canvasObject, "Health");
    auto* health = bar.addComponent<HealthBar>();
    health->followedTransform = &target;
    health->offset = {0, 1, 0};
    scene.frames(1);
    // The camera shows y from -10 to 10: (1, 3) is at viewport (0.6, 0.65) of 1000 x 2000.
    EXPECT_NEAR(RectTransform::of(bar).anchoredPosition().x, 100.f, 1e-2f);
    // Positions count from the canvas centre: (0.6 - 0.5) * 1000 = 100 and (0.65 - 0.5) * 2000 =
    // 300. Moving the target to x = -1 gives viewport 0.4, hence -100 below.
    EXPECT_NEAR(RectTransform::of(bar).anchoredPosition().y, 300.f, 1e-2f);
    target.setPosition({-1, 2, 10});
    scene.frames(1);
    EXPECT_NEAR(RectTransform::of(bar).anchoredPosition().x, -100.f, 1e-2f);
}

TEST_F(SmallWidgetsTest, TheLoadingAnimationSlidesEachDotOneCornerOnPerCycle) {
    std::vector<engine::Image*> images;
    LoadingAnimation& loading = dots<LoadingAnimation>(images);
    scene.frames(1);
    struct Case {
        float timer;
        Vector2 first, third;
    };
    // A cycle lasts half a second and the dot's share of its side is the fraction of timer / 0.5.
    // Timer 0.625 is a quarter into the second cycle, so the first dot is at x = 0.25 on its way
    // from 0 to 1, and the third, going the other way along the opposite side, is at 0.75. At
    // exactly 0.5 the dots are back on their starting corners.
    for (Case c : {Case{0.625f, {0.25f, 0}, {0.75f, 1}}, Case{0.5f, {0, 0}, {1, 1}},
                   Case{0.375f, {0.75f, 0}, {0.25f, 1}}}) {
        loading.timer = c.timer;
        loading.applyTimer();
        EXPECT_EQ(anchorOf(images[0]), c.first) << "timer " << c.timer;
        EXPECT_EQ(anchorOf(images[2]), c.third) << "timer " << c.timer;
    }
}

TEST_F(SmallWidgetsTest, TheSecondLoadingAnimationPausesInTheMiddleAndHoldsTheEnd) {
    std::vector<engine::Image*> images;
    LoadingAnimation2& loading = dots<LoadingAnimation2>(images);
    scene.frames(1);
    for (engine::Image* image : images)
        EXPECT_EQ(RectTransform::of(image->gameObject()).anchoredPosition(), Vector2(0, 0));
    // Images 0 and 2 have the same corner in both arrangements; images 1 and 3 swap theirs, so
    // they are what tells the middle from the end.
    const std::vector<Vector2> middle = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    const std::vector<Vector2> end = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    struct Case {
        float timer;
        const std::vector<Vector2>& expected;
    };
    // 0.45 and 0.95 lie inside the two holds, where the anchors match a corner exactly. 1.45 must
    // look like 0.45, which checks that the timer wraps after one second.
    for (Case c : {Case{0.45f, middle}, Case{0.95f, end}, Case{1.45f, middle}}) {
        loading.timer = c.timer;
        loading.applyTimer();
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(anchorOf(images[i]), c.expected[i]) << "timer " << c.timer << " image " << i;
    }
    loading.timer = 0.2f;
    loading.applyTimer();
    EXPECT_NEAR(anchorOf(images[0]).x, 0.5f, 1e-5f) << "half way to the middle arrangement";
}

TEST_F(SmallWidgetsTest, TheSecondLoadingAnimationWithoutFourImagesLogsAndStaysStill) {
    std::vector<engine::Image*> images;
    LoadingAnimation2& loading = dots<LoadingAnimation2>(images, 3);
    scene.frames(5);
    // A count of one after five frames means the message is not repeated each frame. The timer
    // still at 0 shows that the animation never advanced.
    EXPECT_EQ(scene.log().count("Assign 4 image components to the LoaderAnimation script."), 1u);
    EXPECT_FLOAT_EQ(loading.timer, 0);
    EXPECT_EQ(RectTransform::of(images[0]->gameObject()).anchoredPosition(), Vector2(5, 5));
}

TEST_F(SmallWidgetsTest, ACountdownShowsEachWholeSecondThenHides) {
    struct Case {
        float time;
        std::vector<std::string> shown;
    };
    // The text is the remaining time with its fraction dropped: 2.5 shows 2, then 1.5 shows 1 and
    // 0.5 shows 0, while 3 ends on 1. Starting from 0, the panel hides before any text is seen.
    for (const Case& c : {Case{3, {"3", "2", "1"}}, Case{2.5f, {"2", "1", "0"}}, Case{0, {}}}) {
        GameObject* panel = GameObject::createInactive("Countdown", &scene.canvasObject->transform());
        auto* countdown = panel->addComponent<TimeCountDownPanel>();
        countdown->time = c.time;
        countdown->text = child(*panel, "Text").addComponent<engine::Text>();
        panel->setActive(true);
        std::vector<std::string> seen;
        // Four rounds are one more than the longest case needs, so a panel that failed to hide
        // would add an extra entry to seen. The flag is read again after the frame because the
        // panel may hide during it.
        for (int second = 0; second < 4 && panel->activeSelf(); ++second) {
            scene.frames(1);
            if (panel->activeSelf()) seen.push_back(countdown->text->text);
            scene.seconds(1);
        }
        EXPECT_EQ(seen, c.shown) << "from " << c.time;
        EXPECT_FALSE(panel->activeSelf()) << "from " << c.time;
    }
}

TEST_F(SmallWidgetsTest, ProgressCirclesTurnGreenRoundingHalfToEvenAndShowTheUnlockButtonWhenFull) {
    GameObject* screen = GameObject::createInactive("Circles", &scene.canvasObject->transform());
    auto* ui = screen->addComponent<ProgressCirclesUI>();
    std::vector<ProgressionCircle*> circles;
    for (int i = 0; i < 4; ++i) {
        GameObject& object = child(*screen, "Circle");
        auto* circle = object.addComponent<ProgressionCircle>();
        circle->orangeImage = &uitest::image(object, "Orange");
        circle->greenImage = &uitest::image(object, "Green");
        // The green image and the unlock button start hidden, matching a state with no green
        // circles.
        circle->greenImage->gameObject().setActive(false);
        circles.push_back(circle);
    }
    GameObject& unlock = child(*screen, "Unlock");
    ui->unlockButton = unlock.addComponent<engine::Button>();
    unlock.setActive(false);
    auto* provider = GameObject::create("Provider")->addComponent<FixedProgress>();
    ui->progressProvider = provider;
    screen->setActive(true);
    struct Case {
        float progress;
        int green;
        bool unlockShown;
    };
    // The green count is (1 - progress) * 4, rounded: 0.375 gives 2.5 and so 2, 0.125 gives 3.5
    // and so 4, 0.625 gives 1.5 and so 2. The count rises to 4 and falls back to 0, so circles
    // must also lose their green and the button must hide again.
    for (Case c :
         {Case{0.375f, 2, false}, Case{0.125f, 4, true}, Case{0.625f, 2, false}, Case{1, 0, false}}) {
        provider->value = c.progress;
        scene.frames(1);
        int green = 0;
        for (ProgressionCircle* circle : circles)
            green += circle->isGreen() ? 1 : 0;
        EXPECT_EQ(green, c.green) << "progress " << c.progress;
        // Checks the order of filling: whenever any circle is green, the first one has to be.
        EXPECT_TRUE(circles[0]->isGreen() || c.green == 0) << "the first circles turn green first";
        EXPECT_EQ(unlock.activeSelf(), c.unlockShown) << "progress " << c.progress;
        EXPECT_EQ(ui->lastNumberOfGreenCircles, c.green);
    }
}

TEST_F(SmallWidgetsTest, ADisabledButtonHalvesItsLabelAlphaAndReenablingRestoresIt) {
    GameObject& buttonObject = child(*scene.canvasObject, "Button");
    auto* button = buttonObject.addComponent<engine::Button>();
    GameObject& label = child(buttonObject, "Label");
    auto* text = label.addComponent<engine::Text>();
    text->setColor({0.2f, 0.4f, 0.6f, 0.8f});
    label.addComponent<ButtonText>();
    // One frame passes with the button enabled, so the label's full alpha of 0.8 is in place
    // before the button is disabled.
    scene.frames(1);
    button->interactable = false;
    scene.frames(1);
    // 0.8 / 2 = 0.4, with red unchanged, so the label fades without changing its tint. Enabling
    // the button must bring back 0.8 itself, not a value worked out from a rounded or halved one.
    EXPECT_FLOAT_EQ(text->color().a, 0.4f);
    EXPECT_FLOAT_EQ(text->color().r, 0.2f);
    button->interactable = true;
    scene.frames(1);
    EXPECT_FLOAT_EQ(text->color().a, 0.8f);
}

}  // namespace
