/*
 * Exercises the tween shortcuts for rectangles, images and canvas groups on one panel. The tests
 * build tweens, advance frames of 0.25 s and read the components back, mostly as Vector4 so that
 * positions, colours and floats fit one table. They also cover shakes and punches, which must
 * return to their start, and the loss of one component or of the whole panel while tweens run on
 * it.
 */
#include "engine/tween_ui/ui_tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/math/vector4.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

// One panel: a rectangle at (10, 20) of size 100 x 50 with an image and a canvas group.
class UITweenTest : public TweenTest {
  protected:
    UITweenTest() {
        panel = GameObject::create("panel");
        rect = &RectTransform::of(*panel);
        image = panel->addComponent<Image>();
        group = panel->addComponent<CanvasGroup>();
        resetPanel();
    }
    // The expected values in the tests are worked out from this state. It writes through image and
    // group, so both must point at live components when it is called.
    void resetPanel() {
        rect->setAnchoredPosition({10, 20});
        rect->setSizeDelta({100, 50});
        image->setFillAmount(1);
        image->setColor(Color::white());
        group->alpha = 1;
    }
    // Frames of 0.25 s until `seconds` have passed.
    void play(float seconds) { frames(int(std::lround(seconds / kDt))); }
    void expectNoErrors() {
        for (const LogLine& line : log.lines())
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }

    GameObject* panel = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
};

// Overloads for points and floats fill the unused parts with zeros, so two such values are equal
// exactly when their real parts are.
Vector4 v(Vector2 p) {
    return {p.x, p.y, 0, 0};
}
Vector4 v(float f) {
    return {f, 0, 0, 0};
}

TEST_F(UITweenTest, EachShortcutPassesItsMiddleAndReachesItsEnd) {
    struct Case {
        const char* name;
        std::function<TweenHandle()> build;
        std::function<Vector4()> read;
        Vector4 atHalf, atEnd;
    } cases[] = {
        {"anchorPos",
         [&] {
             // From (10, 20) to (30, -20) the middle is (20, 0).
             return tween::anchorPos(rect, {30, -20}, 1);
         },
         [&] { return v(rect->anchoredPosition()); }, v({20, 0}), v({30, -20})},
        {"anchorPos snapping",
         [&] {
             // Unsnapped, the middle of 10 and 13 would be 11.5; snapping rounds it to 12, which
             // is what tells this row apart from a plain move.
             return tween::anchorPos(rect, {13, 20}, 1, true);
         },
         [&] { return v(rect->anchoredPosition()); }, v({12, 20}), v({13, 20})},
        {"anchorPosX", [&] { return tween::anchorPosX(rect, 30, 1); },
         [&] { return v(rect->anchoredPosition()); }, v({20, 20}), v({30, 20})},
        {"anchorPosY", [&] { return tween::anchorPosY(rect, 0, 1); },
         [&] { return v(rect->anchoredPosition()); }, v({10, 10}), v({10, 0})},
        {"sizeDelta",
         [&] {
             // From (100, 50) to (200, 150) the middle is (150, 100).
             return tween::sizeDelta(rect, {200, 150}, 1);
         },
         [&] { return v(rect->sizeDelta()); }, v({150, 100}), v({200, 150})},
        {"fillAmount", [&] { return tween::fillAmount(image, 0, 1); }, [&] { return v(image->fillAmount()); },
         v(0.5f), v(0)},
        {"graphic color", [&] { return tween::color(image, Color(0, 0, 1, 0.5f), 1); },
         [&] { return image->color().toVector4(); }, Vector4(0.5f, 0.5f, 1, 0.75f), Vector4(0, 0, 1, 0.5f)},
        {"graphic fade", [&] { return tween::fade(image, 0, 1); }, [&] { return image->color().toVector4(); },
         Vector4(1, 1, 1, 0.5f), Vector4(1, 1, 1, 0)},
        {"canvas group fade", [&] { return tween::fade(group, 0.2f, 1); }, [&] { return v(group->alpha); },
         v(0.6f), v(0.2f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetPanel();
        auto h = c.build();
        // The ease is set before the first frame runs, so the whole tween is linear and half the
        // time gives half the distance.
        h.setEase(Ease::Linear);
        play(0.5f);
        EXPECT_EQ(c.read(), c.atHalf);
        play(0.5f);
        EXPECT_EQ(c.read(), c.atEnd);
        EXPECT_FALSE(h.isActive());
    }
}

TEST_F(UITweenTest, OneAxisLeavesTheOtherFreeAndFadeKeepsTheColour) {
    tween::anchorPosX(rect, 30, 1).setEase(Ease::Linear);
    tween::fade(image, 0, 1).setEase(Ease::Linear);
    play(0.5f);
    // Moves y while handing back the tween's current x. A tween that wrote both axes would pull y
    // back to 20 on its next frame.
    rect->setAnchoredPosition({rect->anchoredPosition().x, -5});
    // The same check for the fade: new red, green and blue with the current alpha, which should go
    // on to 0 alone.
    image->setColor(Color(1, 0, 0, image->alpha()));
    play(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -5));
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0));
}

TEST_F(UITweenTest, ShakeAndPunchEndWhereTheyStarted) {
    // A fixed seed makes the random shake repeat from run to run, so the bounds below do not pass
    // or fail by chance.
    Tweens::setRandomSeed(3);
    float largest = 0;
    bool integral = true;
    tween::shakeAnchorPos(rect, 1, Vector2{5, 0}, 5, 90, false, true).onUpdate([&] {
        const Vector2 p = rect->anchoredPosition();
        EXPECT_EQ(p.y, 20.0f) << "no strength on y";
        // Keeps the widest distance from the starting x of 10, to be held against the strength of
        // 5 once the shake is over.
        largest = std::max(largest, std::abs(p.x - 10));
    });
    play(0.5f);
    EXPECT_NE(rect->anchoredPosition(), Vector2(10, 20));
    play(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
    // The lower bound catches a shake that barely moves; the upper one allows the full strength
    // plus a little float error.
    EXPECT_GT(largest, 0.5f);
    EXPECT_LE(largest, 5 + 1e-4f);

    tween::shakeAnchorPos(rect, 1, 30, 10, 90, true).onUpdate([&] {
        const Vector2 p = rect->anchoredPosition();
        // Once a fractional position is seen the flag stays false, so the single check at the end
        // covers every update.
        integral = integral && p.x == std::round(p.x) && p.y == std::round(p.y);
    });
    play(1);
    EXPECT_TRUE(integral) << "snapping rounds every shaken position";
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));

    tween::punchAnchorPos(rect, {0, 8}, 1, 2);
    play(0.25f);  // the first swing peaks at a quarter
    // The expected 26 is 20 plus 6: with a quarter of the time gone, the swing reaches three
    // quarters of the strength of 8.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 26));
    play(0.75f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
}

TEST_F(UITweenTest, ADestroyedComponentEndsOnlyItsOwnTweensQuietly) {
    // Both modes have to give the same silent result, so the outcome cannot depend on safe mode
    // catching a lost target.
    for (bool safeMode : {true, false}) {
        SCOPED_TRACE(safeMode ? "safe mode" : "no safe mode");
        Tweens::settings().useSafeMode = safeMode;
        resetPanel();
        auto fill = tween::fillAmount(image, 0, 1);
        auto color = tween::color(image, Color::black(), 1);
        auto groupFade = tween::fade(group, 0, 1);
        // This one animates the rectangle, which survives the loss of the image and the group, so
        // it must run on to its end.
        tween::anchorPos(rect, {0, 0}, 1);
        frames(1);
        destroy(image);
        destroy(group);
        // With the frame before, five frames make 1.25 s, enough for the surviving 1 s tween to
        // arrive at (0, 0).
        frames(4);  // the components are freed after the first of these: nothing may touch them
        EXPECT_FALSE(fill.isActive());
        EXPECT_FALSE(color.isActive());
        EXPECT_FALSE(groupFade.isActive());
        EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0)) << "the rectangle's tween went on";
        // The old pointers dangle after the destroy, and the next pass writes through them in
        // resetPanel, so fresh components must replace them first.
        image = panel->addComponent<Image>();
        group = panel->addComponent<CanvasGroup>();
    }
    expectNoErrors();
}

TEST_F(UITweenTest, ADestroyedElementEndsEveryShortcutQuietly) {
    Tweens::settings().useSafeMode = false;
    // Created apart from the others because it is also appended to a sequence below; its handle
    // must go inactive there too.
    const TweenHandle nested = tween::punchAnchorPos(rect, {5, 5}, 1);
    const TweenHandle handles[] = {
        tween::anchorPos(rect, {0, 0}, 1),
        tween::anchorPosY(rect, 0, 1),
        tween::sizeDelta(rect, {1, 1}, 1),
        tween::shakeAnchorPos(rect, 1),
        tween::fade(image, 0, 1),
        tween::fade(group, 0, 1),
        nested,
    };
    // The sequence waits 0.25 s before the punch, so after two frames it is 0.25 s into the nested
    // tween when the panel is destroyed.
    Tweens::sequence().appendInterval(0.25f).append(nested);
    frames(2);
    destroy(panel);
    frames(3);  // the components are freed after the first of these: nothing may touch them
    for (const TweenHandle& h : handles)
        EXPECT_FALSE(h.isActive());
    expectNoErrors();
}

TEST_F(UITweenTest, KillByComponentFindsItsShortcuts) {
    tween::anchorPos(rect, {0, 0}, 1);
    tween::sizeDelta(rect, {1, 1}, 1);
    tween::fillAmount(image, 0, 1);
    // Counts the two rectangle tweens and not the fill on the same panel: the key is the
    // component, not its game object.
    EXPECT_EQ(Tweens::kill(rect), 2);
    EXPECT_TRUE(Tweens::isTweening(image));
}

TEST_F(UITweenTest, MissingTargetsAreReportedAndBuildNothing) {
    EXPECT_FALSE(tween::anchorPos(nullptr, {1, 1}, 1).isActive());
    EXPECT_FALSE(tween::shakeAnchorPos(nullptr, 1).isActive());
    EXPECT_FALSE(tween::fillAmount(nullptr, 1, 1).isActive());
    // The cast picks the canvas group overload; a plain nullptr would fit the image overload as
    // well.
    EXPECT_FALSE(tween::fade(static_cast<CanvasGroup*>(nullptr), 1, 1).isActive());
    // Each message names the shortcut that was called, so a wrong name passed inside one of them
    // would show up here.
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: anchorPos has no target"));
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: shakeAnchorPos has no target"));
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: fillAmount has no target"));
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: fade has no target"));
    EXPECT_EQ(Tweens::activeCount(), 0);
}

}  // namespace
}  // namespace engine::testing
