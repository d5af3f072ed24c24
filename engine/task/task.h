// Frame-stepped tasks on C++20 coroutines.
//
//   Task doBlink(int times) {                       // take parameters by value
//       for (int i = 0; i < times; ++i) {
//           co_await waitSeconds(0.5f);
//           ...
//       }
//   }
//   TaskHandle h = behaviour->startTask(doBlink(3)); // first step runs inside the call
//
// A task belongs to the behaviour that started it and ends when that behaviour's object is deactivated
// or the behaviour or object is destroyed; disabling the behaviour alone does not end it. An exception
// in a step is logged with the owner's name and ends that task only. `co_await` only as a plain
// statement or a simple initializer. Awaiting another Task runs it (its first step at once) and resumes
// the caller in the frame it ends.
//
// Timing, per frame: fixed-step waits resume in the FixedTasks phase of each fixed step; next frame, seconds,
// conditions and wait objects in the Tasks phase; end of frame in EndOfFrame. A wait begun in frame N never
// resumes in the Tasks phase of frame N itself, so every such wait (seconds 0 included) lasts at least one
// frame. In one phase pass tasks resume in the order they were started, each at most once.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/engine.h"
#include "engine/scene/handle.h"
#include "engine/task/frame_pool.h"
#include "engine/time/time.h"

namespace engine {

class Behaviour;
class GameObject;
class Object;
class WaitObject;
struct TaskSlots;
struct TaskList;

class Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool valid() const { return bool(h_); }

    // Awaiting a task runs it as a child of the awaiting task: its first step runs at once, and the
    // awaiting task goes on in the same phase pass in which the child ends (or throws).
    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

    Handle release() {
        auto h = h_;
        h_ = nullptr;
        return h;
    }

  private:
    explicit Task(Handle h) : h_(h) {}
    Handle h_ = nullptr;
};

// What a suspended task waits for. Set by the awaitables below; read by the scheduler.
enum class WaitKind {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    FixedStep,
    Until,
    Object,
    Child
};

// The scheduler's record of one started task. It lives in the promise of the task's root coroutine
// frame, so a task costs no allocation beyond its frames and a resumption reads the frame it resumes.
// Only the scheduler (engine/task/task.cpp) reads or writes it.
struct TaskRecord {
    Task::Handle current = nullptr;  // innermost frame, the one suspended on a wait
    Task::Handle root = nullptr;
    TaskList* list = nullptr;  // the phase list holding this task's entry, at `pos`
    uint32_t pos = 0;
    uint32_t slot = 0;          // in the scheduler's slot table (what a TaskHandle names)
    int64_t waitFrame = 0;      // frame in which the current wait began
    uint64_t seq = 0;           // start order
    void* scheduler = nullptr;  // TaskScheduler::Impl
    Behaviour* owner = nullptr;
    ObjectId ownerId;
    const GameObject* ownerObject = nullptr;
    bool running = false;  // a step or a check of this task is on the call stack
    bool ended = false;
    uint32_t ownerIndex = 0;  // the owner object's id index, where the scheduler counts its tasks

    const Object* context() const;
};

struct Task::promise_type {
    // Frames come from the task frame pool (frame_pool.h): most tasks are short, many start every frame.
    static void* operator new(std::size_t size) { return allocateTaskFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { releaseTaskFrame(frame, size); }

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            promise_type& p = h.promise();
            p.finished = true;
            if (!p.parent) return std::noop_coroutine();  // the root: the scheduler ends the task
            return returnToParent(h);
        }
        void await_resume() noexcept {}
        // A child ended: its frame goes and the awaiting coroutine goes on.
        static std::coroutine_handle<> returnToParent(Handle h) noexcept;
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // The wait, written by the awaitable, read by the scheduler.
    WaitKind wait = WaitKind::None;
    double until = 0;  // seconds deadline (scaled or unscaled clock)
    // Until: resume once poll(pollTarget) returns true; Object: once the WaitObject at pollTarget stops
    // waiting. The target is the awaiter's (a condition, a wait object), alive until the wait ends.
    bool (*poll)(void*) = nullptr;
    void* pollTarget = nullptr;
    Handle parent = nullptr;      // awaiting coroutine when this is a child
    TaskRecord* state = nullptr;  // the record of the task this coroutine belongs to
    bool finished = false;
    TaskRecord record;  // used in the root frame only
};

// Handle to a started task: reads as not running once it ended or was stopped.
class TaskHandle {
  public:
    TaskHandle() = default;
    bool isRunning() const;
    void stop();
    explicit operator bool() const { return isRunning(); }

  private:
    friend class TaskScheduler;
    TaskHandle(std::weak_ptr<TaskSlots> slots, uint32_t slot, uint32_t generation)
        : slots_(std::move(slots)), slot_(slot), generation_(generation) {}
    TaskRecord* resolve() const;
    std::weak_ptr<TaskSlots> slots_;  // expires with the scheduler
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Awaitables.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};
// Resumes in the Tasks phase of the next frame.
inline NextFrameAwaiter nextFrame() {
    return {};
}

struct SecondsAwaiter {
    float seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        Task::promise_type& p = h.promise();
        const Time::State& t = Time::state();
        p.wait = realtime ? WaitKind::SecondsRealtime : WaitKind::Seconds;
        // What Time::time() reads, in double: the fixed step's time during a fixed step, else the frame's.
        p.until = (realtime        ? t.unscaledTime
                   : t.inFixedStep ? t.fixedTime
                                   : t.time) +
                  (seconds > 0 ? seconds : 0.f);
    }
    void await_resume() const noexcept {}
};
// Scaled seconds from Time::time() at the wait (the fixed step's time when begun in a fixed step), checked
// in each frame's Tasks phase against that frame's time; a deadline missed only by rounding (under 10 us)
// counts as reached. 0 (or less) still waits one frame. The realtime form counts unscaled seconds.
inline SecondsAwaiter waitSeconds(float seconds) {
    return {seconds, false};
}
inline SecondsAwaiter waitSecondsRealtime(float seconds) {
    return {seconds, true};
}

struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};
inline EndOfFrameAwaiter endOfFrame() {
    return {};
}

struct FixedStepAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept { h.promise().wait = WaitKind::FixedStep; }
    void await_resume() const noexcept {}
};
inline FixedStepAwaiter nextFixedStep() {
    return {};
}

// Holds the condition itself (a reference for a named one), so waiting copies nothing to the heap.
template <class F>
struct ConditionAwaiter {
    F condition;
    bool negate = false;  // waitWhile: done when the condition turns false
    bool await_ready() { return bool(condition()) != negate; }
    void await_suspend(Task::Handle h) {
        Task::promise_type& p = h.promise();
        p.wait = WaitKind::Until;
        p.poll = [](void* self) {
            auto* a = static_cast<ConditionAwaiter*>(self);
            return bool(a->condition()) != a->negate;
        };
        p.pollTarget = this;
    }
    void await_resume() const noexcept {}
};
// g++ 12 destroys a lambda created inside a co_await expression twice, so a condition whose captures
// have destructors (a shared_ptr, a string, a std::function) must be named before the co_await:
//     auto ready = [loader] { return loader->done(); };
//     co_await waitUntil(ready);
// Lambdas capturing only pointers, numbers, references or handles may be written inline.
// A named condition is used where it stands, not copied: it must live until the wait ends (a local of the
// task does).
template <class F>
inline constexpr bool kSafeInsideCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

// Checked once a frame in the Tasks phase (and at once: a condition already true does not wait).
template <class F>
ConditionAwaiter<F> waitUntil(F&& condition) {
    static_assert(kSafeInsideCoAwait<F>,
                  "name this condition before the co_await: g++ 12 destroys its captures twice (see task.h)");
    return {std::forward<F>(condition), false};
}
template <class F>
ConditionAwaiter<F> waitWhile(F&& condition) {
    static_assert(kSafeInsideCoAwait<F>,
                  "name this condition before the co_await: g++ 12 destroys its captures twice (see task.h)");
    return {std::forward<F>(condition), true};
}

// A wait object polled once a frame: done when keepWaiting() turns false.
class WaitObject {
  public:
    virtual ~WaitObject() = default;
    virtual bool keepWaiting() = 0;
};
// Keeps the object alive until the wait ends.
struct WaitObjectAwaiter {
    std::shared_ptr<WaitObject> object;
    bool await_ready() const { return !object || !object->keepWaiting(); }
    void await_suspend(Task::Handle h) {
        Task::promise_type& p = h.promise();
        p.wait = WaitKind::Object;
        p.pollTarget = object.get();
    }
    void await_resume() const noexcept {}
};
// Polled at once and then once a frame in the Tasks phase, like a condition.
inline WaitObjectAwaiter waitFor(std::shared_ptr<WaitObject> w) {
    return {std::move(w)};
}

// Runs the tasks of one Engine, as its subsystem (engine.subsystem<TaskScheduler>(), or engine.tasks());
// behaviours use Behaviour::startTask. It learns of deactivated trees and destroyed behaviours, and
// gets its phases, as the engine's lifecycle observer.
class TaskScheduler final : public Subsystem, private LifecycleObserver {
  public:
    explicit TaskScheduler(Engine& engine);
    ~TaskScheduler() override;
    TaskHandle start(Behaviour& owner, Task task);
    void stop(const TaskHandle& handle);
    // Stops the owner's tasks (not its invokes).
    void stopAll(const Behaviour& owner);
    // Ends every task and invoke owned by a behaviour of this object or its descendants (deactivation,
    // destruction).
    void stopAllUnder(const GameObject& object);
    // Ends the behaviour's tasks and invokes; for the destruction of a single behaviour.
    void ownerDestroyed(const Behaviour& owner);
    size_t runningCount() const;

    // Delayed invokes, resumed in the Tasks phase after the tasks. `interval` < 0 invokes once; a repeating
    // invoke runs at most once a frame. By name: an operation registered on the owner's type (an unknown
    // name is a logged error and schedules nothing).
    void invoke(Behaviour& owner, const std::string& operation, float delay, float interval = -1);
    void invoke(Behaviour& owner, std::function<void()> action, float delay);
    // Cancels the owner's invokes; with a name, only those of that operation.
    void cancelInvokes(const Behaviour& owner);
    void cancelInvokes(const Behaviour& owner, std::string_view operation);
    bool isInvoking(const Behaviour& owner) const;
    bool isInvoking(const Behaviour& owner, std::string_view operation) const;
    size_t invokeCount() const;

    // Called by the frame loop.
    void resumeFixed();
    void resumeFrame();
    void resumeEndOfFrame();

    struct Impl;

  private:
    void treeEnding(const GameObject& root) override;
    void behaviourEnding(const Behaviour& behaviour) override;
    void taskPhase(FramePhase phase) override;

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
