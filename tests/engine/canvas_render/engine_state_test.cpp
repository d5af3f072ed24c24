// Module state that belongs to an engine: an engine made after another one ends starts clean, and a
// nested engine does not disturb the one it is nested in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

// One module's state: `dirty` leaves a mark in the current engine, `clean` says whether the current
// engine shows none.
struct ModuleState {
    // Labels the row's failures: both tests pass it to SCOPED_TRACE, so a failed check tells which
    // module it concerns.
    const char* name;
    std::function<void()> dirty;
    // Must hold in a fresh engine and fail once dirty has run; a row that breaks either half stops
    // AnEngineAfterAnotherStartsClean.
    std::function<bool()> clean;
};

// Every lambda captures nothing and works through static calls on whichever engine is current when
// it runs, so the same row can be used on an outer, an inner or a later engine. Both tests walk
// this table, so one new row covers both situations. Where clean joins several conditions with &&,
// a single changed value is enough to count as dirty, but all of them must be back at their
// defaults to count as clean.
std::vector<ModuleState> modules() {
    return {
        {"input",
         [] {
             Input::setMultiTouchEnabled(false);
             InputInjector::beginTouch(0, {3, 4});
             Engine::current().step(1.f / 60);
         },
         [] {
             return Input::multiTouchEnabled() && Input::touchCount() == 0 && Input::pendingEventCount() == 0;
         }},
        {"input queue",
         [] {
             InputInjector::beginTouch(1, {5, 6});
         },  // queued, never processed by this engine
         [] { return Input::pendingEventCount() == 0; }},
        {"time",
         [] {
             Time::setTimeScale(4);
             Engine::current().runFrames(3);
         },
         [] { return Time::frameCount() == 0 && Time::timeScale() == 1 && Time::time() == 0; }},
        {"display",
         [] {
             Display::setWantFrames(true);
             Display::frameRendered().connect([](const FrameBuffer&) {});
         },
         [] { return !Display::wantFrames() && !Display::framesWanted(); }},
        {"overlay", [] { Overlay::addDrawer([](const OverlayPass&) {}); },
         [] { return Overlay::drawerCount() == 0; }},
        {"cameras", [] { GameObject::create("Camera")->addComponent<Camera>(); },
         [] { return Camera::all().empty(); }},
        {"lights", [] { GameObject::create("Light")->addComponent<Light>(); },
         [] { return Light::all().empty(); }},
        {"renderers", [] { GameObject::create("Mesh")->addComponent<MeshRenderer>(); },
         [] { return Renderer::all().empty(); }},
        {"particle systems (through their renderers)",
         [] { GameObject::create("Sparks")->addComponent<ParticleSystem>(); },
         [] { return Renderer::all().empty(); }},
        {"trail renderers", [] { GameObject::create("Trail")->addComponent<TrailRenderer>(); },
         [] { return Renderer::all().empty(); }},
        {"canvases", [] { GameObject::create("Canvas")->addComponent<Canvas>(); },
         [] { return Canvas::allCanvases().empty(); }},
        {"event system",
         [] {
             EventSystem::current().setSelectedGameObject(GameObject::create("Selected"));
             EventSystem::current().pixelDragThreshold = 99;
         },
         [] {
             return EventSystem::current().currentSelectedGameObject() == nullptr &&
                    EventSystem::current().pixelDragThreshold == 10;
         }},
    };
}

TEST(EngineState, AnEngineAfterAnotherStartsClean) {
    LogCapture log;
    // The vector returned by modules() lives until the loop ends, so the reference to each row
    // stays valid.
    for (const ModuleState& m : modules()) {
        SCOPED_TRACE(m.name);
        {
            // The inner braces destroy this engine before the second one is built; without them
            // the two would overlap and the test would check nesting instead.
            Engine first;
            ASSERT_TRUE(m.clean()) << "a fresh engine starts clean";
            m.dirty();
            // Guards the last expectation: if dirty left no visible mark, the second engine would
            // look clean whatever the first one left behind.
            ASSERT_FALSE(m.clean()) << "the mark shows in the engine that made it";
        }
        Engine second;
        EXPECT_TRUE(m.clean());
    }
}

TEST(EngineState, ANestedEngineLeavesTheOuterOnesStateAlone) {
    LogCapture log;
    for (const ModuleState& m : modules()) {
        SCOPED_TRACE(m.name);
        // Built anew for each row, so marks from one module cannot reach the next.
        Engine outer;
        m.dirty();
        {
            Engine inner;
            EXPECT_TRUE(m.clean()) << "the inner engine does not see the outer one's state";
            // The inner engine gets marks of its own, so its end has state to tear down while the
            // outer engine still holds the same kind of state.
            m.dirty();
        }
        // Runs after the inner engine is gone, so clean reads the outer engine again; this fails
        // if the inner one's end reset shared state or did not make the outer engine current
        // again.
        EXPECT_FALSE(m.clean()) << "the outer engine's state is still there";
    }
}

}  // namespace
}  // namespace engine
