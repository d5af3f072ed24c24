/*
 * Exercises the tween shortcuts for materials, lights and cameras against a small stage built by
 * the fixture. Tests build tweens, advance frames of kDt and compare the live properties, with
 * colours and floats alike read as Vector4 so that one table can hold them. Beyond plain values
 * they check which material a renderer tween writes to, which target a tween is filed under, and
 * how tweens end when their target goes away.
 */
#include "engine/tween_render/render_tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/math/vector4.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

// A lit stage: a camera, a light and a cube drawn with a shared white material.
class RenderTweenTest : public TweenTest {
  protected:
    RenderTweenTest() {
        camera = GameObject::create("camera")->addComponent<Camera>();
        light = GameObject::create("light")->addComponent<Light>();
        shared = Material::create("Standard", "Paint");
        cube = GameObject::create("cube");
        renderer = cube->addComponent<MeshRenderer>();
        renderer->setSharedMaterial(shared);
    }
    // Gives the start values that the table's expected middles are computed from, so changing one
    // here means recomputing the atHalf entries that depend on it.
    void resetStage() {
        camera->fieldOfView = 60;
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::black();
        light->color = Color::white();
        light->intensity = 1;
        shared->setColor(Color::white());
        shared->setColor("_EmissionColor", Color(0, 0, 0, 1));
    }
    // Rounding instead of truncating keeps the frame count right when the division lands just
    // under a whole number; 0.5 s at 0.25 s a frame gives 2.
    void play(float seconds) { frames(int(std::lround(seconds / kDt))); }
    void expectNoErrors() {
        for (const LogLine& line : log.lines())
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }

    Camera* camera = nullptr;
    Light* light = nullptr;
    // The fixture keeps this reference for the whole test, so the material outlives any renderer
    // that uses it.
    std::shared_ptr<Material> shared;
    GameObject* cube = nullptr;
    MeshRenderer* renderer = nullptr;
};

// Puts a single float in x and zeros elsewhere, so scalar rows compare like colour rows.
Vector4 v(float f) {
    return {f, 0, 0, 0};
}

TEST_F(RenderTweenTest, EachShortcutPassesItsMiddleAndReachesItsEnd) {
    const Color red(1, 0, 0, 0.5f);
    // Midway between white (1, 1, 1, 1) and red (1, 0, 0, 0.5), alpha included.
    const Vector4 halfRed(1, 0.5f, 0.5f, 0.75f);
    struct Case {
        const char* name;
        std::function<TweenHandle()> build;
        std::function<Vector4()> read;
        Vector4 atHalf, atEnd;
    } cases[] = {
        {"material main colour", [&] { return tween::materialColor(shared, red, 1); },
         [&] { return shared->color().toVector4(); }, halfRed, red.toVector4()},
        {"material named colour",
         [&] { return tween::materialColor(shared, Color(1, 1, 0, 1), 1, "_EmissionColor"); },
         [&] { return shared->getColor("_EmissionColor").toVector4(); }, Vector4(0.5f, 0.5f, 0, 1),
         Vector4(1, 1, 0, 1)},
        {"material fade", [&] { return tween::materialFade(shared, 0, 1); },
         [&] { return shared->color().toVector4(); }, Vector4(1, 1, 1, 0.5f), Vector4(1, 1, 1, 0)},
        {"material named fade", [&] { return tween::materialFade(shared, 0.5f, 1, "_EmissionColor"); },
         [&] { return shared->getColor("_EmissionColor").toVector4(); }, Vector4(0, 0, 0, 0.75f),
         Vector4(0, 0, 0, 0.5f)},
        {"light colour", [&] { return tween::color(light, red, 1); },
         [&] { return light->color.toVector4(); }, halfRed, red.toVector4()},
        {"light intensity", [&] { return tween::intensity(light, 3, 1); },
         [&] { return v(light->intensity); }, v(2), v(3)},
        {"field of view", [&] { return tween::fieldOfView(camera, 40, 1); },
         [&] { return v(camera->fieldOfView); }, v(50), v(40)},
        {"orthographic size", [&] { return tween::orthoSize(camera, 10, 1); },
         [&] { return v(camera->orthographicSize); }, v(7.5f), v(10)},
        {"background colour", [&] { return tween::backgroundColor(camera, Color(1, 1, 1, 0), 1); },
         [&] { return camera->backgroundColor.toVector4(); }, Vector4(0.5f, 0.5f, 0.5f, 0.5f),
         Vector4(1, 1, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one stage, and several animate the same property, so each has to begin from
        // the known state and not from the previous row's end.
        resetStage();
        auto h = c.build();
        // Linear easing makes half the time equal half the distance; field of view from 60 to 40
        // then reads 50 after 0.5 s.
        h.setEase(Ease::Linear);
        play(0.5f);
        EXPECT_EQ(c.read(), c.atHalf);
        play(0.5f);
        EXPECT_EQ(c.read(), c.atEnd);
        EXPECT_FALSE(h.isActive());
    }
}

TEST_F(RenderTweenTest, RendererFormsAnimateTheRenderersOwnInstance) {
    MeshRenderer* other = GameObject::create("other")->addComponent<MeshRenderer>();
    // A second user of the same material shows whether a tween through one renderer leaks into the
    // others.
    other->setSharedMaterial(shared);
    tween::materialColor(renderer, Color::red(), 1);
    tween::materialFade(renderer, 0.25f, 1, "_EmissionColor");
    play(1);
    // By now this slot holds the renderer's own instance, no longer the material set by the
    // fixture. Both tweens must have landed on that one instance, so the main colour and the
    // emission alpha are read from it together.
    const auto own = renderer->sharedMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->color(), Color::red());
    EXPECT_EQ(own->getColor("_EmissionColor").a, 0.25f);
    EXPECT_EQ(shared->color(), Color::white()) << "the shared material is left alone";
    EXPECT_EQ(other->sharedMaterial(), shared);
}

TEST_F(RenderTweenTest, FadeLeavesTheColourFree) {
    tween::materialFade(shared, 0, 1).setEase(Ease::Linear);
    play(0.5f);
    // Recolours halfway while passing back the current alpha. The fade may write alpha only: if it
    // wrote a whole colour remembered from its start, the green would be lost by the end.
    shared->setColor(Color(0, 1, 0, shared->color().a));
    play(0.5f);
    EXPECT_EQ(shared->color(), Color(0, 1, 0, 0));
}

TEST_F(RenderTweenTest, DestroyedTargetsEndTheirTweensQuietly) {
    // The quiet end must hold without safe mode as well, so safe mode cannot be what ends these
    // tweens.
    Tweens::settings().useSafeMode = false;
    // This pointer is the material's sole owner. A tween that held a shared reference would keep
    // the material alive and go on running after the reset below.
    auto loose = Material::create("Standard", "Loose");
    const TweenHandle handles[] = {
        tween::materialColor(renderer, Color::red(), 1),
        tween::materialFade(renderer, 0, 1),
        tween::materialColor(loose, Color::red(), 1, "_EmissionColor"),
        tween::materialFade(loose, 0, 1),
        tween::color(light, Color::red(), 1),
        tween::intensity(light, 0, 1),
        tween::fieldOfView(camera, 30, 1),
        tween::orthoSize(camera, 1, 1),
        tween::backgroundColor(camera, Color::white(), 1),
    };
    frames(1);
    // Targets are lost in different ways here: the renderer and the light go with their whole
    // objects, the camera component goes while its object stays, and the loose material goes
    // through its reference count.
    destroy(cube);
    destroy(&light->gameObject());
    destroy(camera);  // the component alone
    loose.reset();    // its last owner lets go: the material is freed at once
    frames(3);        // the scene objects are freed after the first of these: nothing may touch them
    for (const TweenHandle& h : handles)
        EXPECT_FALSE(h.isActive());
    // The handles alone would not reveal a dead tween that still sat in the active list.
    EXPECT_EQ(Tweens::activeCount(), 0);
    expectNoErrors();
}

TEST_F(RenderTweenTest, KillByTargetFindsItsShortcuts) {
    tween::fieldOfView(camera, 30, 1);
    tween::backgroundColor(camera, Color::white(), 1);
    tween::materialColor(renderer, Color::red(), 1);
    tween::materialColor(shared, Color::red(), 1);
    EXPECT_EQ(Tweens::kill(camera), 2);
    // The renderer form is filed under the renderer, not under the material it animates. That is
    // why this call finds one tween and the call for the shared material finds just the other one.
    EXPECT_EQ(Tweens::kill(renderer), 1);
    EXPECT_EQ(Tweens::kill(shared.get()), 1);
}

TEST_F(RenderTweenTest, MissingTargetsAreReportedAndBuildNothing) {
    MeshRenderer* bare = GameObject::create("bare")->addComponent<MeshRenderer>();
    EXPECT_FALSE(tween::materialColor(bare, Color::red(), 1).isActive()) << "a renderer without a material";
    // The cast selects the material overload, since a plain nullptr would fit the renderer
    // overload too.
    EXPECT_FALSE(tween::materialFade(static_cast<Material*>(nullptr), 0, 1).isActive());
    EXPECT_FALSE(tween::fieldOfView(nullptr, 30, 1).isActive());
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: materialColor has no target"));
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: materialFade has no target"));
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: fieldOfView has no target"));
    EXPECT_EQ(Tweens::activeCount(), 0);
}

}  // namespace
}  // namespace engine::testing
