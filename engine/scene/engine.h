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
// Modules add work to a phase with addPhaseHandler, at the order given for them in
// engine/scene/phase_order.h. Headless runs step a fixed dt and are deterministic.
// The engine's own work in a phase (hook dispatch, task resumption, destructions) runs as a handler of
// order 0 added first, so handlers of negative order run before it and others after it. A handler added
// to a phase while that phase runs first runs in the next frame. A destruction requested during the
// Destroy phase (by a destroy hook, say) is carried out in the same phase.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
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

class Behaviour;
class Engine;
class GameObject;
class TaskScheduler;

// A module's state that belongs to one engine: made on first use by Engine::subsystem<T>() with the
// engine as argument, destroyed with its engine after the engine's objects, newest first. A subsystem
// adds its own phase handlers in its constructor (phaseHandler removes them with it).
class Subsystem {
  public:
    Subsystem() = default;
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    virtual ~Subsystem();

  protected:
    // Adds a phase handler that is removed when this subsystem is destroyed.
    void phaseHandler(Engine& engine, FramePhase phase, std::function<void()> handler, int order);

  private:
    Engine* engine_ = nullptr;
    std::vector<int> handlers_;
};

// What the scene tells a module that keeps work per object (the task module): it subscribes with
// Engine::addLifecycleObserver and the scene never needs to know it.
class LifecycleObserver {
  public:
    virtual ~LifecycleObserver() = default;
    // `root` and its descendants stop being active in the hierarchy, or are being destroyed.
    virtual void treeEnding(const GameObject& root) = 0;
    // A behaviour is being destroyed (called before and after its onDestroy).
    virtual void behaviourEnding(const Behaviour& behaviour) = 0;
    // The engine's own work in FramePhase::FixedTasks, Tasks and EndOfFrame (order 0, before other
    // handlers of order 0).
    virtual void taskPhase(FramePhase phase) = 0;
};

namespace detail {
size_t newSubsystemSlot();
template <class T>
size_t subsystemSlot() {
    static const size_t slot = newSubsystemSlot();
    return slot;
}
}  // namespace detail

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The newest live engine; destroying it makes the one before current again.
    static Engine& current();  // throws std::logic_error when none
    static Engine* tryCurrent() { return current_; }

    // Runs one frame with dt seconds of unscaled time (negative or NaN dt counts as 0). A call made
    // during a frame is refused with a logged error.
    void step(float dt);
    void runFrames(int frames, float dt = 1.f / 60.f);
    void runSeconds(float seconds, float dt = 1.f / 60.f);
    // Steps until the condition holds or maxFrames passed; returns whether it held.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 100000, float dt = 1.f / 60.f);

    SceneManager& scenes();
    // This engine's task scheduler (engine/task defines it: link engine_task to use it).
    TaskScheduler& tasks();

    // The engine's instance of a module's subsystem, made on first use (see Subsystem).
    template <class T>
    T& subsystem() {
        static_assert(std::is_base_of_v<Subsystem, T>, "a subsystem derives from engine::Subsystem");
        const size_t slot = detail::subsystemSlot<T>();
        if (slot < subsystems_.size() && subsystems_[slot]) return static_cast<T&>(*subsystems_[slot]);
        refuseSubsystemOffThread();
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        adoptSubsystem(slot, std::move(made));
        return ref;
    }
    // The subsystem when it was made already, else null.
    template <class T>
    T* findSubsystem() const {
        const size_t slot = detail::subsystemSlot<T>();
        return slot < subsystems_.size() ? static_cast<T*>(subsystems_[slot]) : nullptr;
    }

    void addLifecycleObserver(LifecycleObserver* observer);
    void removeLifecycleObserver(LifecycleObserver* observer);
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
    void adoptSubsystem(size_t slot, std::unique_ptr<Subsystem> made);
    // The subsystem table is the engine thread's alone: a worker that would make a subsystem (first use
    // of a module's state) races the engine thread's own lookups. Throws std::logic_error off that thread.
    void refuseSubsystemOffThread() const;
    void destroySubsystems();

    static inline Engine* current_ = nullptr;
    std::unique_ptr<Impl> impl_;
    std::vector<Subsystem*> subsystems_;               // by slot
    std::vector<std::unique_ptr<Subsystem>> created_;  // in the order made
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
