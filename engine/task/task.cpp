#include "engine/task/task.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// A deadline the frame clock reaches to within rounding counts as reached: the clock sums float steps
// in double, so 3 x 0.1f falls a few nanoseconds short of 0.3f.
constexpr double kDeadlineSlack = 1e-5;

double scaledNow() {
    return Time::state().time;
}
double unscaledNow() {
    return Time::state().unscaledTime;
}
// What Time::time() reads, in double: the fixed step's time during a fixed step, else the frame's.
double waitBegin() {
    const Time::State& t = Time::state();
    return t.inFixedStep ? t.fixedTime : t.time;
}
int64_t currentFrame() {
    return Time::state().frameCount;
}

}  // namespace

// One started task: its chain of coroutine frames (root and awaited children) and its owner.
struct TaskState {
    // What each resumption reads comes first, in one cache line.
    Task::Handle current = nullptr;  // innermost frame, the one suspended on a wait
    Task::Handle root = nullptr;
    bool running = false;  // a step or a check of this task is on the call stack
    bool ended = false;
    TaskScheduler::Impl* scheduler = nullptr;
    Behaviour* owner = nullptr;
    ObjectId ownerId;
    const GameObject* ownerObject = nullptr;
    uint64_t seq = 0;  // start order
    size_t liveIndex = 0;

    const Object* context() const { return Object::resolve(ownerId) ? owner : nullptr; }
};

struct TaskScheduler::Impl {
    struct Entry {
        std::shared_ptr<TaskState> state;
        uint64_t seq = 0;
        double until = 0;
        int64_t frame = 0;  // frame in which the wait began
        WaitKind kind = WaitKind::None;
    };
    // One dense list per phase; the wait kind is a tag so one pass keeps start order across kinds.
    struct List {
        std::vector<Entry> entries;
        bool unsorted = false;
        bool inPass = false;
    };
    struct Invoke {
        Behaviour* owner = nullptr;
        ObjectId ownerId;
        const GameObject* ownerObject = nullptr;
        std::string operation;  // empty for a callable
        const OperationInfo* op = nullptr;
        std::function<void()> action;
        double due = 0;
        double interval = -1;  // < 0: once
        int64_t frame = 0;     // frame of scheduling or of the last call
        bool done = false;
    };

    List fixed, frame, endOfFrame;
    std::vector<TaskState*> live;  // running tasks, any order
    std::vector<Invoke> invokes;
    size_t liveInvokes = 0;
    bool invokesInPass = false;
    // Objects owning live tasks or invokes, with their count: deactivation looks here first.
    std::unordered_map<const GameObject*, int> owners;
    uint64_t nextSeq = 1;
    bool shuttingDown = false;

    void addOwner(const GameObject* o) { ++owners[o]; }
    void removeOwner(const GameObject* o) {
        auto it = owners.find(o);
        if (it != owners.end() && --it->second <= 0) owners.erase(it);
    }

    List& listFor(WaitKind kind) {
        switch (kind) {
            case WaitKind::FixedStep:
                return fixed;
            case WaitKind::EndOfFrame:
                return endOfFrame;
            default:
                return frame;
        }
    }

    void file(std::shared_ptr<TaskState>&& sp) {
        Entry e;
        e.seq = sp->seq;
        e.state = std::move(sp);
        readWait(e, currentFrame());
        push(listFor(e.kind), std::move(e));
    }

    static void destroyFrames(TaskState& s) {
        Task::Handle h = s.current;
        s.current = s.root = nullptr;
        while (h) {
            Task::Handle parent = h.promise().parent;
            h.destroy();
            h = parent;
        }
    }

    // Ends a task now; its frames go at once unless one of its steps is on the call stack.
    void end(TaskState& s) {
        if (s.ended) return;
        s.ended = true;
        TaskState* last = live.back();
        live[s.liveIndex] = last;
        last->liveIndex = s.liveIndex;
        live.pop_back();
        removeOwner(s.ownerObject);
        if (!s.running) destroyFrames(s);
    }

    // Resumes the task's innermost frame; true when the task goes on waiting. The caller keeps the
    // state alive across the step.
    bool step(TaskState& s) {
        s.current.promise().wait = WaitKind::None;
        s.running = true;
        s.current.resume();
        s.running = false;
        if (s.ended) {
            destroyFrames(s);
            return false;
        }
        if (s.root.done()) {
            end(s);
            return false;
        }
        return true;
    }

    // Fills an entry's wait from the task's innermost frame.
    static void readWait(Entry& e, int64_t frameNow) {
        const Task::promise_type& p = e.state->current.promise();
        e.until = p.until;
        e.frame = frameNow;
        // A foreign awaitable that suspended without telling us waits like a next frame.
        e.kind = p.wait == WaitKind::None ? WaitKind::NextFrame : p.wait;
    }

    void push(List& list, Entry&& e) {
        // During a pass the list's tail is checked when the pass ends.
        if (!list.inPass && !list.entries.empty() && list.entries.back().seq > e.seq) list.unsorted = true;
        list.entries.push_back(std::move(e));
    }

    enum class Check { Wait, Resume, Drop };

    // Polls a condition or wait object; an exception from it ends the task.
    Check poll(TaskState& s) {
        Task::promise_type& p = s.current.promise();
        bool done = false;
        bool threw = false;
        s.running = true;
        try {
            done = !p.poll || p.poll(p.pollTarget);
        } catch (const std::exception& e) {
            Log::exception(e, s.context());
            threw = true;
        } catch (...) {
            Log::error("A task's wait condition threw an unknown exception", s.context());
            threw = true;
        }
        s.running = false;
        if (s.ended) {
            destroyFrames(s);
            return Check::Drop;
        }
        if (threw) {
            end(s);
            return Check::Drop;
        }
        if (!done) return Check::Wait;
        p.poll = nullptr;
        return Check::Resume;
    }

    Check check(const Entry& e, int64_t frameNow, double now, double unscaled) {
        switch (e.kind) {
            case WaitKind::FixedStep:
            case WaitKind::EndOfFrame:
                return Check::Resume;
            case WaitKind::Seconds:
                return (e.frame < frameNow && now >= e.until - kDeadlineSlack) ? Check::Resume : Check::Wait;
            case WaitKind::SecondsRealtime:
                return (e.frame < frameNow && unscaled >= e.until - kDeadlineSlack) ? Check::Resume
                                                                                    : Check::Wait;
            case WaitKind::Until:
                return e.frame < frameNow ? poll(*e.state) : Check::Wait;
            default:
                return e.frame < frameNow ? Check::Resume : Check::Wait;
        }
    }

    // Resumes the ready tasks of one list once each, in start order. Tasks that go on waiting in the same
    // list are compacted in place; tasks filed into it during the pass (new ones) wait for the next pass.
    void pass(List& list) {
        if (list.inPass || list.entries.empty()) return;
        if (list.unsorted) {
            std::sort(list.entries.begin(), list.entries.end(),
                      [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
            list.unsorted = false;
        }
        list.inPass = true;
        const int64_t frameNow = currentFrame();
        const double now = scaledNow();
        const double unscaled = unscaledNow();
        const size_t n = list.entries.size();
        size_t kept = 0;
        for (size_t i = 0; i < n; ++i) {
            // Entry i keeps its task alive throughout; game code run below may grow (move) the list, so
            // the entry is looked up again after each call out.
            TaskState& s = *list.entries[i].state;
            const Check c = s.ended ? Check::Drop : check(list.entries[i], frameNow, now, unscaled);
            if (c == Check::Resume && step(s)) {
                Entry& e = list.entries[i];
                readWait(e, frameNow);
                List& next = listFor(e.kind);
                if (&next == &list) {
                    if (kept != i) list.entries[kept] = std::move(e);
                    ++kept;
                } else {
                    push(next, std::move(e));
                    list.entries[i].state.reset();
                }
            } else if (c == Check::Wait) {
                if (kept != i) list.entries[kept] = std::move(list.entries[i]);
                ++kept;
            } else {
                list.entries[i].state.reset();
            }
        }
        // Move the tasks filed during the pass down behind the kept ones.
        const size_t size = list.entries.size();
        if (size > n) {
            if (kept > 0 && list.entries[kept - 1].seq > list.entries[n].seq) list.unsorted = true;
            for (size_t j = n + 1; j < size && !list.unsorted; ++j)
                if (list.entries[j - 1].seq > list.entries[j].seq) list.unsorted = true;
            std::move(list.entries.begin() + n, list.entries.end(), list.entries.begin() + kept);
        }
        list.entries.resize(kept + (size - n));
        list.inPass = false;
    }

    void retire(Invoke& v) {
        if (v.done) return;
        v.done = true;
        v.action = nullptr;
        --liveInvokes;
        removeOwner(v.ownerObject);
    }

    void runInvokes() {
        if (invokesInPass || invokes.empty()) return;
        invokesInPass = true;
        const int64_t frameNow = currentFrame();
        const double now = scaledNow();
        const size_t n = invokes.size();
        for (size_t i = 0; i < n; ++i) {
            Invoke& v = invokes[i];
            if (v.done || v.frame >= frameNow || now < v.due - kDeadlineSlack) continue;
            if (!Object::resolve(v.ownerId)) {
                retire(v);
                continue;
            }
            Behaviour* owner = v.owner;
            const OperationInfo* op = v.op;
            // The call may schedule more invokes and so move this one: nothing of `v` is used after it.
            if (v.interval < 0) {
                std::function<void()> action = std::move(v.action);
                retire(v);
                if (op)
                    guardedCall(owner, [&] { op->call(owner, OperationArg()); });
                else
                    guardedCall(owner, [&] { action(); });
            } else {
                v.due += v.interval;
                v.frame = frameNow;
                guardedCall(owner, [&] { op->call(owner, OperationArg()); });
            }
        }
        std::erase_if(invokes, [](const Invoke& v) { return v.done; });
        invokesInPass = false;
    }

    // Owner objects (with tasks or invokes) in the subtree of `root`, sorted.
    std::vector<const GameObject*> ownersUnder(const GameObject& root) const {
        std::vector<const GameObject*> found;
        if (owners.empty()) return found;
        std::vector<const Transform*> stack{&root.transform()};
        while (!stack.empty()) {
            const Transform* t = stack.back();
            stack.pop_back();
            if (owners.count(&t->gameObject())) found.push_back(&t->gameObject());
            for (const Transform* c : t->children())
                stack.push_back(c);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    void endAllOf(const std::vector<const GameObject*>& objects, bool tasks, bool calls) {
        if (objects.empty()) return;
        auto matches = [&](const GameObject* o) {
            return std::binary_search(objects.begin(), objects.end(), o);
        };
        if (tasks) {
            std::vector<TaskState*> doomed;
            for (TaskState* s : live)
                if (matches(s->ownerObject)) doomed.push_back(s);
            std::sort(doomed.begin(), doomed.end(),
                      [](TaskState* a, TaskState* b) { return a->seq < b->seq; });
            for (TaskState* s : doomed)
                end(*s);
        }
        if (calls) {
            for (Invoke& v : invokes)
                if (!v.done && matches(v.ownerObject)) retire(v);
        }
    }

    template <class Pred>
    void endTasksWhere(Pred pred) {
        std::vector<TaskState*> doomed;
        for (TaskState* s : live)
            if (pred(*s)) doomed.push_back(s);
        std::sort(doomed.begin(), doomed.end(), [](TaskState* a, TaskState* b) { return a->seq < b->seq; });
        for (TaskState* s : doomed)
            end(*s);
    }

    void addInvoke(Behaviour& owner, std::string operation, const OperationInfo* op,
                   std::function<void()> action, float delay, float interval) {
        if (shuttingDown) return;
        if (!owner.gameObject().activeInHierarchy()) {
            Log::error("Invoke couldn't be scheduled because the game object '" + owner.gameObject().name() +
                           "' is inactive!",
                       &owner);
            return;
        }
        Invoke v;
        v.owner = &owner;
        v.ownerId = owner.id();
        v.ownerObject = &owner.gameObject();
        v.operation = std::move(operation);
        v.op = op;
        v.action = std::move(action);
        v.due = waitBegin() + std::max(0.f, delay);
        v.interval = interval;
        v.frame = currentFrame();
        invokes.push_back(std::move(v));
        ++liveInvokes;
        addOwner(&owner.gameObject());
    }
};

// Task

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Task::~Task() {
    // A task never started (or never awaited) still owns its frame.
    if (h_) h_.destroy();
}

bool Task::await_ready() const noexcept {
    return !h_ || h_.done();
}

std::coroutine_handle<> Task::await_suspend(Handle awaiting) {
    // The child joins the awaiting task's chain; the chain, not this temporary, owns its frame now.
    Handle child = release();
    Task::promise_type& parent = awaiting.promise();
    Task::promise_type& p = child.promise();
    p.parent = awaiting;
    p.state = parent.state;
    parent.wait = WaitKind::Child;
    if (TaskState* s = parent.state) {
        s->current = child;
        if (s->ended) return std::noop_coroutine();
    }
    return child;
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    p.finished = true;
    Handle parent = p.parent;
    if (!parent) return std::noop_coroutine();  // the root: the scheduler ends the task
    TaskState* s = p.state;
    parent.promise().wait = WaitKind::None;
    if (s) s->current = parent;
    h.destroy();
    if (s && s->ended) return std::noop_coroutine();
    return parent;  // the awaiting task goes on in this same pass
}

void Task::promise_type::unhandled_exception() {
    const Object* context = state ? state->context() : nullptr;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::exception(e, context);
    } catch (...) {
        Log::error("A task step threw an unknown exception", context);
    }
}

void SecondsAwaiter::await_suspend(Task::Handle h) const noexcept {
    Task::promise_type& p = h.promise();
    p.wait = realtime ? WaitKind::SecondsRealtime : WaitKind::Seconds;
    p.until = (realtime ? unscaledNow() : waitBegin()) + std::max(0.f, seconds);
}

// TaskHandle

bool TaskHandle::isRunning() const {
    auto s = state_.lock();
    return s && !s->ended;
}

void TaskHandle::stop() {
    if (auto s = state_.lock(); s && !s->ended) s->scheduler->end(*s);
}

// TaskScheduler

TaskScheduler::TaskScheduler(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    engine_.addLifecycleObserver(this);
}

TaskScheduler::~TaskScheduler() {
    engine_.removeLifecycleObserver(this);
    Impl& im = *impl_;
    im.shuttingDown = true;
    im.endTasksWhere([](const TaskState&) { return true; });
    for (Impl::Invoke& v : im.invokes)
        im.retire(v);
}

TaskHandle TaskScheduler::start(Behaviour& owner, Task task) {
    Impl& im = *impl_;
    if (!task.valid()) {
        Log::error("A task couldn't be started because it is empty (already started or moved from)", &owner);
        return {};
    }
    if (im.shuttingDown) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::error("Task couldn't be started because the game object '" + owner.gameObject().name() +
                       "' is inactive!",
                   &owner);
        return {};
    }
    auto sp = std::make_shared<TaskState>();
    sp->scheduler = &im;
    sp->owner = &owner;
    sp->ownerId = owner.id();
    sp->ownerObject = &owner.gameObject();
    sp->root = sp->current = task.release();
    sp->seq = im.nextSeq++;
    sp->liveIndex = im.live.size();
    sp->root.promise().state = sp.get();
    im.live.push_back(sp.get());
    im.addOwner(sp->ownerObject);
    TaskHandle handle{std::weak_ptr<TaskState>(sp)};
    if (im.step(*sp)) im.file(std::move(sp));
    return handle;
}

void TaskScheduler::stop(const TaskHandle& handle) {
    if (auto s = handle.state_.lock(); s && !s->ended) s->scheduler->end(*s);
}

void TaskScheduler::stopAll(const Behaviour& owner) {
    impl_->endTasksWhere([&](const TaskState& s) { return s.ownerId == owner.id(); });
}

void TaskScheduler::stopAllUnder(const GameObject& object) {
    impl_->endAllOf(impl_->ownersUnder(object), true, true);
}

void TaskScheduler::ownerDestroyed(const Behaviour& owner) {
    stopAll(owner);
    cancelInvokes(owner);
}

void TaskScheduler::treeEnding(const GameObject& root) {
    stopAllUnder(root);
}

void TaskScheduler::behaviourEnding(const Behaviour& behaviour) {
    stopAll(behaviour);
}

void TaskScheduler::taskPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::FixedTasks:
            resumeFixed();
            break;
        case FramePhase::Tasks:
            resumeFrame();
            break;
        case FramePhase::EndOfFrame:
            resumeEndOfFrame();
            break;
        default:
            break;
    }
}

size_t TaskScheduler::runningCount() const {
    return impl_->live.size();
}

void TaskScheduler::resumeFixed() {
    impl_->pass(impl_->fixed);
}

void TaskScheduler::resumeFrame() {
    impl_->pass(impl_->frame);
    impl_->runInvokes();
}

void TaskScheduler::resumeEndOfFrame() {
    impl_->pass(impl_->endOfFrame);
}

void TaskScheduler::invoke(Behaviour& owner, const std::string& operation, float delay, float interval) {
    const OperationInfo* op = owner.type().findOperation(operation);
    if (!op) {
        Log::error("Invoke couldn't find the operation '" + owner.type().name() + "." + operation + "'",
                   &owner);
        return;
    }
    impl_->addInvoke(owner, operation, op, nullptr, delay, interval < 0 ? -1.f : interval);
}

void TaskScheduler::invoke(Behaviour& owner, std::function<void()> action, float delay) {
    if (!action) {
        Log::error("Invoke was given an empty action", &owner);
        return;
    }
    impl_->addInvoke(owner, {}, nullptr, std::move(action), delay, -1.f);
}

void TaskScheduler::cancelInvokes(const Behaviour& owner) {
    for (Impl::Invoke& v : impl_->invokes)
        if (v.ownerId == owner.id()) impl_->retire(v);
}

void TaskScheduler::cancelInvokes(const Behaviour& owner, std::string_view operation) {
    for (Impl::Invoke& v : impl_->invokes)
        if (v.ownerId == owner.id() && v.op && v.operation == operation) impl_->retire(v);
}

bool TaskScheduler::isInvoking(const Behaviour& owner) const {
    for (const Impl::Invoke& v : impl_->invokes)
        if (!v.done && v.ownerId == owner.id()) return true;
    return false;
}

bool TaskScheduler::isInvoking(const Behaviour& owner, std::string_view operation) const {
    for (const Impl::Invoke& v : impl_->invokes)
        if (!v.done && v.ownerId == owner.id() && v.op && v.operation == operation) return true;
    return false;
}

size_t TaskScheduler::invokeCount() const {
    return impl_->liveInvokes;
}

}  // namespace engine
