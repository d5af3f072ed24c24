/*
 * Runs the shake, shine and wiggle effects on elements under a canvas and follows the anchored
 * position or the scale over many short frames. Activating the button starts its effect, so each
 * test deactivates it first, sets the fields and the resting pose, and then activates it. The
 * tween state is static and is reset around each test.
 */
#include "game/util/UIButtonEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/util/WiggleButton.h"

namespace {

// A power of two is exact in binary floating point, so summing frames adds no rounding error.
constexpr float kFrame = 1.f / 64.f;

class UIButtonEffectsTest : public ::testing::Test {
  protected:
    UIButtonEffectsTest() { engine::Tweens::reset(); }
    ~UIButtonEffectsTest() override { engine::Tweens::reset(); }

    engine::GameObject& element(const char* name, engine::GameObject* parent) {
        engine::GameObject* object =
            engine::GameObject::create(name, parent ? &parent->transform() : nullptr);
        engine::RectTransform::of(*object);
        return *object;
    }
    // Rounds to the nearest whole frame: 0.2 s is 12.8 frames and runs as 13.
    void seconds(float s) { engine.runFrames(int(s / kFrame + 0.5f), kFrame); }

    engine::LogCapture log;
    engine::Engine engine;
    // Initialised after the engine because it is declared after it; the object needs a scene to be
    // created in.
    engine::GameObject* canvas = [] {
        engine::GameObject* object = engine::GameObject::create("Canvas");
        object->addComponent<engine::Canvas>();
        return object;
    }();
};

TEST_F(UIButtonEffectsTest, AShakeStartsOnceAndStopsWhereItBegan) {
    engine::GameObject& button = element("Button", canvas);
    button.setActive(false);
    engine::Image* picture = element("Picture", &button).addComponent<engine::Image>();
    engine::RectTransform& rect = engine::RectTransform::of(picture->gameObject());
    // A resting position away from zero tells a return to the start from a reset to the origin.
    rect.setAnchoredPosition({30, -12});
    auto* shake = button.addComponent<ShakeButton>();
    shake->targetImage = picture;
    button.setActive(true);
    seconds(0.2f);
    const engine::TweenHandle first = shake->shakeTween;
    ASSERT_TRUE(first.isPlaying());
    EXPECT_NE(rect.anchoredPosition().x, 30.f) << "shaking sideways";
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -12.f);

    shake->StartShake();
    EXPECT_TRUE(shake->shakeTween == first) << "a playing shake is kept";
    seconds(0.6f);
    EXPECT_TRUE(first.isPlaying()) << "it loops";

    shake->StopShake();
    EXPECT_FALSE(first.isActive());
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(30, -12));
    seconds(0.2f);
    // Nothing may move the picture once the shake has been stopped.
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(30, -12));
}

TEST_F(UIButtonEffectsTest, AShineSweepsAgainEveryDelayPlusDuration) {
    engine::GameObject& button = element("Button", canvas);
    button.setActive(false);
    engine::RectTransform& shineRect = engine::RectTransform::of(element("Shine", &button));
    shineRect.setAnchoredPosition({-100, 0});
    auto* shine = button.addComponent<ShineButton>();
    shine->shine = &shineRect;
    shine->targetAnchorPosition = {100, 0};
    button.setActive(true);

    // The frames at which the shine jumps back to its start.
    std::vector<int> jumps;
    float last = shineRect.anchoredPosition().x;
    for (int frame = 1; frame <= int(12 / kFrame); ++frame) {
        engine.runFrames(1, kFrame);
        const float x = shineRect.anchoredPosition().x;
        // The sweep runs from -100 up to 100, so x only falls when it jumps back; 50 is well clear
        // of small changes.
        if (x < last - 50) jumps.push_back(frame);
        last = x;
    }
    EXPECT_FLOAT_EQ(shine->originalAnchorPosition.x, -100.f);
    // The first jump comes by about 4.5 s and the next ones at 2.5 s intervals, about 7 and 9.5 s,
    // so 12 s hold at least three.
    ASSERT_GE(jumps.size(), 3u);
    EXPECT_LE(jumps[0] * kFrame, 2 + 2.5f + 2 * kFrame) << "after a first wait of up to 2 s";
    for (size_t i = 1; i < jumps.size(); ++i)
        EXPECT_NEAR((jumps[i] - jumps[i - 1]) * kFrame, 2.5f, 1.5f * kFrame);
}

TEST_F(UIButtonEffectsTest, AWiderWiggleTakesEffectAtTheNextPulse) {
    engine::GameObject& button = element("Button", canvas);
    button.setActive(false);
    // A base scale other than 1 shows that the pulse multiplies the original scale and does not
    // replace it.
    button.transform().setLocalScale({2, 2, 2});
    auto* wiggle = button.addComponent<WiggleButton>();
    button.setActive(true);
    EXPECT_FLOAT_EQ(wiggle->originalScale, 2.f);

    const engine::TweenHandle first = wiggle->tween;
    wiggle->addWiggleScale(0.1f);
    float peakOfFirst = 0, peakOfNext = 0;
    for (int frame = 0; frame < int(4 / kFrame); ++frame) {
        engine.runFrames(1, kFrame);
        // Sorts the samples by whether the first pulse is still alive, so each peak belongs to one
        // side of the change.
        float& peak = first.isActive() ? peakOfFirst : peakOfNext;
        peak = std::max(peak, button.transform().localScale().x);
    }
    EXPECT_NEAR(peakOfFirst, 2 * 1.15f, 0.01f) << "the running pulse keeps its target";
    // The added 0.1 is a share of the original scale: the peak rises from 2.3 to 2.5, not to 2.4.
    EXPECT_NEAR(peakOfNext, 2 * 1.25f, 0.01f);

    wiggle->setEnabled(false);
    const float stopped = button.transform().localScale().x;
    seconds(0.5f);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, stopped) << "disabling stops the pulse";
}

}  // namespace
