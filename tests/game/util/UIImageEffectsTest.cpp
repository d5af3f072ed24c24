/*
 * Runs the image effects on a live engine in fixed frames and checks the alpha, scale, rotation,
 * position or gradient they leave behind, and which components and objects remove themselves. The
 * fixture gives each test its own engine and canvas, and element() hangs a UI object under that
 * canvas. Where a test sets fields on an effect, the object is inactive until they are set, so the
 * effect starts with them. The fixture also clears tweens and restores the time scale, so one
 * test's settings do not reach the next.
 */
#include "game/util/UIImageEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

// A power of two, so the step is exact in a float and sums of frames do not drift: half a second
// is exactly 32 frames.
constexpr float kFrame = 1.f / 64.f;

class UIImageEffectsTest : public ::testing::Test {
  protected:
    // A constructor body runs after the members are made, so the engine already exists here.
    UIImageEffectsTest() { engine::Tweens::reset(); }
    // Runs before the members are destroyed, so the engine is still alive for both calls. The time
    // scale goes back to 1 because the affirmation cases change it.
    ~UIImageEffectsTest() override {
        engine::Time::setTimeScale(1);
        engine::Tweens::reset();
    }

    engine::GameObject& element(const char* name) {
        engine::GameObject* object = engine::GameObject::create(name, &canvas->transform());
        engine::RectTransform::of(*object);
        return *object;
    }
    // Steps whole frames of real time.
    void seconds(float s) { engine.runFrames(int(s / kFrame + 0.5f), kFrame); }

    // Members are built in this order and destroyed in reverse: the log capture spans the engine's
    // whole life, and the canvas comes last because making a game object needs the engine.
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* canvas = [] {
        engine::GameObject* object = engine::GameObject::create("Canvas");
        object->addComponent<engine::Canvas>();
        return object;
    }();
};

// Each pop takes 0.5 s of game time, which is 0.5 / timeScale in real seconds. At half speed the
// pop-in therefore lasts 1 s and ends just as the pop-out begins.
struct AffirmationCase {
    const char* name;
    float timeScale;
    float fullyShownFrom;  // real seconds after the start; the pop-in and pop-out meet when it is popOutAt
    // Real seconds from the start. goneAt is popOutAt plus one pop: 1 + 0.5 = 1.5 at normal speed,
    // 1 + 1 = 2 at half speed.
    float popOutAt, goneAt;
};

class AffirmationEffectTest : public UIImageEffectsTest,
                              public ::testing::WithParamInterface<AffirmationCase> {};

// The delay before the pop-out is real time; the pops themselves run on game time.
TEST_P(AffirmationEffectTest, PopsInHoldsAndPopsOutThenRemovesItsObject) {
    const AffirmationCase& c = GetParam();
    engine::Time::setTimeScale(c.timeScale);
    engine::GameObject& object = element("Affirmation");
    object.setActive(false);
    engine::Image* picture = object.addComponent<engine::Image>();
    object.addComponent<AffirmationEffect>()->affirmationImage = picture;
    // The effect destroys the object, so its end is read through a handle. The references to the
    // object and its picture must not be used after that.
    const engine::Handle<engine::GameObject> alive(&object);
    object.setActive(true);
    int frames = 0;
    // Takes a time counted from the start and runs just the frames still missing, so rounding does
    // not add up over the calls. Times must not decrease. For example, until(kFrame) runs 1 frame,
    // and until(0.5 + kFrame) then runs 32 more to reach frame 33.
    const auto until = [&](float realSeconds) {
        const int target = int(realSeconds / kFrame + 0.5f);
        engine.runFrames(target - frames, kFrame);
        frames = target;
    };
    until(kFrame);
    EXPECT_LT(picture->alpha(), 0.2f);
    EXPECT_LT(picture->transform().localScale().x, 0.2f);

    // Skipped at half speed, where 1 < 1 is false: no time is left between the two pops in which
    // the picture rests fully shown.
    if (c.fullyShownFrom < c.popOutAt) {
        until(c.fullyShownFrom + kFrame);
        EXPECT_NEAR(picture->alpha(), 1, 1e-4f);
        EXPECT_NEAR(picture->transform().localScale().x, 1, 1e-4f);
    }
    until(c.popOutAt - kFrame);
    // Kept for a relative check below, as the alpha may still be slightly under 1 when the pops
    // meet.
    const float beforePopOut = picture->alpha();
    EXPECT_GT(beforePopOut, 0.98f) << "shown until the pop-out";
    until(c.popOutAt + 2 * kFrame);
    EXPECT_LT(picture->alpha(), beforePopOut - 0.05f) << "the pop-out has begun";
    // The end is bracketed by a few frames: at normal speed goneAt is frame 96, so the object must
    // exist at frame 92 and be gone at frame 98.
    until(c.goneAt - 4 * kFrame);
    ASSERT_NE(alive.get(), nullptr);
    until(c.goneAt + 2 * kFrame);
    EXPECT_EQ(alive.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AffirmationEffectTest,
                         ::testing::Values(AffirmationCase{"NormalTime", 1, 0.5f, 1, 1.5f},
                                           AffirmationCase{"HalfTime", 0.5f, 1, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIImageEffectsTest, AShakenImageNeverTurnsFurtherThanSevenDegreesPerIntensity) {
    engine::GameObject& object = element("Warning");
    object.setActive(false);
    auto* shake = object.addComponent<ShakeImageAnimationEffect>();
    shake->intensity = 2;
    shake->continuous = true;
    shake->delay = 0.1f;
    object.setActive(true);
    float widest = 0;
    for (int frame = 0; frame < int(5 / kFrame); ++frame) {
        engine.runFrames(1, kFrame);
        // Angles past 180 are turned into negative ones, so 350 counts as a tilt of 10 degrees and
        // not 350.
        float z = object.transform().localEulerAngles().z;
        if (z > 180) z -= 360;
        widest = std::max(widest, std::abs(z));
    }
    // The lower bound keeps an image that never moves from passing. The upper one is 7 degrees
    // times the intensity of 2, with a little room for rounding.
    EXPECT_GT(widest, 1.f);
    EXPECT_LE(widest, 14.f + 1e-3f);
}

TEST_F(UIImageEffectsTest, AOneOffShakeEndsStraightAndRemovesItsComponent) {
    engine::GameObject& object = element("Warning");
    object.setActive(false);
    object.addComponent<ShakeImageAnimationEffect>();
    object.setActive(true);
    // Rounds to 38 frames, about 0.59 s: the image is straight again while the component still
    // exists. The next 70 frames take it past the removal.
    seconds(0.6f);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 0, 1e-3f);
    ASSERT_NE(object.getComponent<ShakeImageAnimationEffect>(), nullptr);
    seconds(1.1f);
    EXPECT_EQ(object.getComponent<ShakeImageAnimationEffect>(), nullptr);
}

TEST_F(UIImageEffectsTest, ABobbingImageLosesItsComponentButKeepsMoving) {
    engine::GameObject& object = element("Arrow");
    object.addComponent<BobUpDownImageAnimationEffect>();
    seconds(1.1f);
    EXPECT_EQ(object.getComponent<BobUpDownImageAnimationEffect>(), nullptr);
    // The component is already gone here, so a change in y over the next 13 frames shows that the
    // motion does not depend on it.
    const float y = object.transform().position().y;
    seconds(0.2f);
    EXPECT_NE(object.transform().position().y, y);
}

TEST_F(UIImageEffectsTest, AFadeLeavesTheGraphicAtItsValueOnce) {
    engine::GameObject& object = element("Cover");
    object.setActive(false);
    engine::Image* cover = object.addComponent<engine::Image>();
    auto* fade = object.addComponent<FadeUI>();
    fade->graphic = cover;
    fade->duration = 0.5f;
    object.setActive(true);
    // 16 frames, half of the duration, so the alpha must lie strictly between the ends. The later
    // second runs well past the end, to show that the value stays.
    seconds(0.25f);
    EXPECT_GT(cover->alpha(), 0.f);
    EXPECT_LT(cover->alpha(), 1.f);
    seconds(1);
    EXPECT_FLOAT_EQ(cover->alpha(), 0.f);
}

TEST_F(UIImageEffectsTest, OnlyABlueZoneRecoloursItsActiveParticles) {
    for (ArrowGreenZone::ZoneColor zone :
         {ArrowGreenZone::ZoneColor::Green, ArrowGreenZone::ZoneColor::Blue}) {
        engine::GameObject* object = engine::GameObject::createInactive("Zone");
        auto* own = object->addComponent<engine::ParticleSystem>();
        own->colorOverLifetime.enabled = true;
        engine::GameObject* hidden = engine::GameObject::create("Hidden", &object->transform());
        auto* off = hidden->addComponent<engine::ParticleSystem>();
        off->colorOverLifetime.enabled = true;
        // Its colour module is enabled, so being inactive is the one thing that sets this system
        // apart from the zone's own.
        hidden->setActive(false);
        auto* plain =
            engine::GameObject::create("Plain", &object->transform())->addComponent<engine::ParticleSystem>();
        auto* arrows = object->addComponent<ArrowGreenZone>();
        arrows->color = zone;
        // One colour key and one alpha key make the gradient the same blue at every ratio, so
        // evaluating at 0.5 is enough to recognise it.
        arrows->blueZoneColor.setKeys({{engine::Color(0, 0, 1, 1), 0}}, {{1, 0}});
        object->setActive(true);
        engine.runFrames(1, kFrame);
        const engine::Color blue(0, 0, 1, 1);
        EXPECT_EQ(own->colorOverLifetime.color.evaluate(0.5f) == blue,
                  zone == ArrowGreenZone::ZoneColor::Blue);
        EXPECT_NE(off->colorOverLifetime.color.evaluate(0.5f), blue) << "inactive objects keep theirs";
        EXPECT_NE(plain->colorOverLifetime.color.evaluate(0.5f), blue) << "a disabled colour module is kept";
    }
}

TEST_F(UIImageEffectsTest, ARollInStartsOffsetAndComesBackAfterItsDelay) {
    engine::GameObject& object = element("Panel");
    object.setActive(false);
    engine::RectTransform::of(object).setAnchoredPosition({5, 10});
    auto* roll = object.addComponent<RollInFromBottom>();
    roll->yOffset = -300;
    roll->delay = 0.5f;
    roll->duration = 0.5f;
    object.setActive(true);
    engine.runFrames(1, kFrame);
    // The start is the authored position plus the offset: 10 - 300 = -290, with x untouched.
    EXPECT_EQ(engine::RectTransform::of(object).anchoredPosition(), engine::Vector2(5, -290));
    // 26 frames, 27 in all or about 0.42 s, still inside the 0.5 s delay. The next 45 bring it to
    // about 1.13 s, past delay plus duration.
    seconds(0.4f);
    EXPECT_EQ(engine::RectTransform::of(object).anchoredPosition(), engine::Vector2(5, -290)) << "waiting";
    seconds(0.7f);
    EXPECT_EQ(engine::RectTransform::of(object).anchoredPosition(), engine::Vector2(5, 10));
}

}  // namespace
