// The frame loop. One Engine is current at a time (tests create their own, the app one for the run).
//
// step(dt) runs one frame in this order:
//   Starts       start() of components waiting to start
//   Fixed        per fixed step from accumulated scaled time: fixedUpdate hooks, Physics handlers
//                (physics step and contact callbacks), then FixedTasks (tasks waiting for the fixed step)
//   Input        input handlers (touches and keys of the frame)
//   Update       update hooks
//   Tasks        tasks waiting for the next frame, seconds, conditions or wait objects; delayed invokes
//   Tweens       normal tweens
//   Animation    animators
//   LateUpdate   lateUpdate hooks
//   LateTweens   late tweens
//   Render       rendering
//   EndOfFrame   end-of-frame tasks
//   Destroy      deferred destructions (delayed ones that came due included), then requested scene loads
// Modules add work to a phase with addPhaseHandler. Headless runs step a fixed dt and are deterministic.
// The engine's own work in a phase (hook dispatch, task resumption, destructions) runs as a handler of
// order 0 added first, so handlers of negative order run before it and others after it. A handler added
// to a phase while that phase runs first runs in the next frame. A destruction requested during the
// Destroy phase (by a destroy hook, say) is carried out in the same phase.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

enum class FramePhase {
    Starts,
    FixedUpdate,
    Physics,
    FixedTasks,
    Input,
    Update,
    Tasks,
    Tweens,
    Animation,
    LateUpdate,
    LateTweens,
    Render,
    EndOfFrame,
    Destroy,
    Count
};

class TaskScheduler;

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The newest live engine; destroying it makes the one before current again.
    static Engine& current();  // throws std::logic_error when none
    static Engine* tryCurrent();

    // Runs one frame with dt seconds of unscaled time (negative or NaN dt counts as 0). A call made
    // during a frame is refused with a logged error.
    void step(float dt);
    void runFrames(int frames, float dt = 1.f / 60.f);
    void runSeconds(float seconds, float dt = 1.f / 60.f);
    // Steps until the condition holds or maxFrames passed; returns whether it held.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 100000, float dt = 1.f / 60.f);

    SceneManager& scenes();
    TaskScheduler& tasks();
    // The phase running now; FramePhase::Count outside step().
    FramePhase currentPhase() const;
    int64_t fixedStepsThisFrame() const;

    // Work added to a phase runs in ascending order, then in the order added; returns an id.
    int addPhaseHandler(FramePhase phase, std::function<void()> handler, int order = 0);
    void removePhaseHandler(int id);

    // Ends the run loop of the app (quit).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
    bool quitRequested_ = false;
};

// Runs `fn` for the engine as a guarded call into game code: an exception is logged with the
// context's name and swallowed. Every hook, task step, tween and contact callback goes through it.
// The line is "Exception in <name>: <what>" (MissingReferenceError adds its type: "Exception in <name>:
// MissingReferenceError: <what>"), at level Exception with the context attached; without a context the
// name is "engine". A context destroyed by the call itself is named "(destroyed object)".
void logGuardedException(const Object* context, const std::exception* e);
void logGuardedException(ObjectId context, const std::exception* e);
template <class F>
void guardedCall(const Object* context, F&& fn) {
    // The id is taken first: the call may destroy the context.
    const ObjectId id = context ? context->id() : ObjectId{};
    try {
        fn();
    } catch (const std::exception& e) {
        logGuardedException(id, &e);
    } catch (...) {
        logGuardedException(id, nullptr);
    }
}

}  // namespace engine
