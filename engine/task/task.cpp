#include "engine/task/task.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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

const Object* TaskRecord::context() const {
    return Object::resolve(ownerId) ? owner : nullptr;
}

// One entry of a phase list: the task waiting there (null once it ended) and its start order.
struct TaskListEntry {
    TaskRecord* task = nullptr;
    uint64_t seq = 0;
};

// The tasks waiting for one phase, in start order; the wait kind is read from the task's frame, so
// one pass keeps start order across kinds. Each task knows its place (TaskRecord::list, pos), so an
// ended task's entry is cleared in place.
struct TaskList {
    std::vector<TaskListEntry> entries;
    bool unsorted = false;
    bool inPass = false;
};

// What a TaskHandle names: a slot that is current while its generation matches. Shared with the
// handles (weakly), so a handle outliving its scheduler reads as not running.
struct TaskSlots {
    struct Slot {
        TaskRecord* task = nullptr;
        uint32_t generation = 1;
    };
    TaskScheduler::Impl* scheduler = nullptr;
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
};

struct TaskScheduler::Impl {
    struct Invoke {
        Behaviour* owner = nullptr;
        ObjectId ownerId;
        const GameObject* ownerObject = nullptr;
        uint32_t ownerIndex = 0;
        std::string operation;  // empty for a callable
        const OperationInfo* op = nullptr;
        std::function<void()> action;
        double due = 0;
        double interval = -1;  // < 0: once
        int64_t frame = 0;     // frame of scheduling or of the last call
        bool done = false;
    };

    TaskList fixed, frame, endOfFrame;
    std::shared_ptr<TaskSlots> table = std::make_shared<TaskSlots>();
    size_t liveTasks = 0;
    std::vector<Invoke> invokes;
    size_t liveInvokes = 0;
    bool invokesInPass = false;
    // Live tasks and invokes per owner object, by the object's id index: deactivation looks here first.
    // An id index is reused only after its object is gone, and that object's tasks and invokes ended
    // with it (a count left behind only makes a later object of that index looked at needlessly).
    std::vector<uint32_t> ownerCounts;
    size_t ownerObjects = 0;  // indexes with a count above 0
    uint64_t nextSeq = 1;
    bool shuttingDown = false;

    Impl() { table->scheduler = this; }
    ~Impl() { table->scheduler = nullptr; }

    void addOwner(uint32_t index) {
        if (index >= ownerCounts.size()) ownerCounts.resize(size_t(index) + 1 + ownerCounts.size() / 2);
        if (ownerCounts[index]++ == 0) ++ownerObjects;
    }
    void removeOwner(uint32_t index) {
        if (index < ownerCounts.size() && ownerCounts[index] > 0 && --ownerCounts[index] == 0) --ownerObjects;
    }
    bool ownsAny(const GameObject& o) const {
        const uint32_t index = o.id().index;
        return index < ownerCounts.size() && ownerCounts[index] > 0;
    }

    static WaitKind waitOf(const TaskRecord& t) {
        // A foreign awaitable that suspended without telling us waits like a next frame.
        const WaitKind k = t.current.promise().wait;
        return k == WaitKind::None ? WaitKind::NextFrame : k;
    }

    TaskList& listFor(WaitKind kind) {
        switch (kind) {
            case WaitKind::FixedStep:
                return fixed;
            case WaitKind::EndOfFrame:
                return endOfFrame;
            default:
                return frame;
        }
    }

    uint32_t takeSlot(TaskRecord* t) {
        TaskSlots& tb = *table;
        uint32_t index;
        if (!tb.free.empty()) {
            index = tb.free.back();
            tb.free.pop_back();
        } else {
            index = uint32_t(tb.slots.size());
            tb.slots.emplace_back();
        }
        tb.slots[index].task = t;
        return index;
    }

    void releaseSlot(uint32_t index) {
        TaskSlots::Slot& slot = table->slots[index];
        slot.task = nullptr;
        ++slot.generation;
        table->free.push_back(index);
    }

    void push(TaskList& list, TaskRecord& t) {
        // During a pass the list's tail is checked when the pass ends.
        if (!list.inPass && !list.entries.empty() && list.entries.back().seq > t.seq) list.unsorted = true;
        t.list = &list;
        t.pos = uint32_t(list.entries.size());
        list.entries.push_back({&t, t.seq});
    }

    // Files a task that goes on waiting into the list of its wait, which began in frame `frameNow`.
    void file(TaskRecord& t, int64_t frameNow) {
        t.waitFrame = frameNow;
        push(listFor(waitOf(t)), t);
    }

    // Destroys the task's frames, its record (in the root frame) with them; its entry is cleared.
    static void destroyFrames(TaskRecord& t) {
        if (t.list) t.list->entries[t.pos].task = nullptr;
        Task::Handle h = t.current;
        t.list = nullptr;
        t.current = t.root = nullptr;
        while (h) {
            Task::Handle parent = h.promise().parent;
            h.destroy();
            h = parent;
        }
    }

    // Ends a task now; its frames go at once unless one of its steps is on the call stack.
    void end(TaskRecord& t) {
        if (t.ended) return;
        t.ended = true;
        --liveTasks;
        releaseSlot(t.slot);
        removeOwner(t.ownerIndex);
        if (!t.running) destroyFrames(t);
    }

    // Resumes the task's innermost frame; true when the task goes on waiting. False when it ended:
    // its record is gone then.
    bool step(TaskRecord& t) {
        t.current.promise().wait = WaitKind::None;
        t.running = true;
        t.current.resume();
        t.running = false;
        if (t.ended) {
            destroyFrames(t);
            return false;
        }
        if (t.root.done()) {
            end(t);
            return false;
        }
        return true;
    }

    enum class Check { Wait, Resume, Drop };

    // Polls a condition or wait object; an exception from it ends the task (Drop: the record is gone).
    Check poll(TaskRecord& t, WaitKind kind) {
        Task::promise_type& p = t.current.promise();
        bool done = false;
        bool threw = false;
        t.running = true;
        try {
            if (kind == WaitKind::Object)
                done = !static_cast<WaitObject*>(p.pollTarget)->keepWaiting();
            else
                done = !p.poll || p.poll(p.pollTarget);
        } catch (const std::exception& e) {
            Log::exception(e, t.context());
            threw = true;
        } catch (...) {
            Log::error("A task's wait condition threw an unknown exception", t.context());
            threw = true;
        }
        t.running = false;
        if (t.ended) {
            destroyFrames(t);
            return Check::Drop;
        }
        if (threw) {
            end(t);
            return Check::Drop;
        }
        if (!done) return Check::Wait;
        p.poll = nullptr;
        return Check::Resume;
    }

    Check check(TaskRecord& t, int64_t frameNow, double now, double unscaled) {
        const Task::promise_type& p = t.current.promise();
        switch (p.wait) {
            case WaitKind::FixedStep:
            case WaitKind::EndOfFrame:
                return Check::Resume;
            case WaitKind::Seconds:
                return (t.waitFrame < frameNow && now >= p.until - kDeadlineSlack) ? Check::Resume
                                                                                   : Check::Wait;
            case WaitKind::SecondsRealtime:
                return (t.waitFrame < frameNow && unscaled >= p.until - kDeadlineSlack) ? Check::Resume
                                                                                        : Check::Wait;
            case WaitKind::Until:
            case WaitKind::Object:
                return t.waitFrame < frameNow ? poll(t, p.wait) : Check::Wait;
            default:
                return t.waitFrame < frameNow ? Check::Resume : Check::Wait;
        }
    }

    // Puts the list back in start order (after tasks were filed out of order) and drops cleared entries.
    static void sortList(TaskList& list) {
        std::erase_if(list.entries, [](const TaskListEntry& e) { return !e.task; });
        std::sort(list.entries.begin(), list.entries.end(),
                  [](const TaskListEntry& a, const TaskListEntry& b) { return a.seq < b.seq; });
        for (size_t i = 0; i < list.entries.size(); ++i)
            list.entries[i].task->pos = uint32_t(i);
        list.unsorted = false;
    }

    static constexpr size_t kPrefetchAhead = 4;
    // What a resumption touches in a task's root frame: the resume pointer (in g++'s layout just before
    // the promise), the wait fields the check reads first, the record, and the coroutine's locals after
    // the promise. A wrong guess costs nothing but the prefetch.
    static void prefetchFrame(const TaskRecord* t) {
        if (!t) return;
        static const Task::promise_type layout;
        static const ptrdiff_t waitBefore =
            reinterpret_cast<const char*>(&layout.record) - reinterpret_cast<const char*>(&layout.wait);
        const char* wait = reinterpret_cast<const char*>(t) - waitBefore;
        __builtin_prefetch(wait - 2 * sizeof(void*));  // the frame's resume pointer
        __builtin_prefetch(wait);
        __builtin_prefetch(t);
        __builtin_prefetch(reinterpret_cast<const char*>(t + 1));  // the coroutine's own locals follow
    }

    // Resumes the ready tasks of one list once each, in start order. Tasks that go on waiting in the same
    // list are compacted in place; tasks filed into it during the pass (new ones) wait for the next pass.
    void pass(TaskList& list) {
        if (list.inPass || list.entries.empty()) return;
        if (list.unsorted) sortList(list);
        list.inPass = true;
        const int64_t frameNow = currentFrame();
        const double now = scaledNow();
        const double unscaled = unscaledNow();
        const size_t n = list.entries.size();
        size_t kept = 0;
        for (size_t i = 0; i < n; ++i) {
            // The frames are apart in memory: ask for one a few entries ahead while this one runs.
            if (i + kPrefetchAhead < n) prefetchFrame(list.entries[i + kPrefetchAhead].task);
            // Game code run below may grow (move) the list or end tasks, clearing their entries: the
            // entry is read again after each call out.
            TaskRecord* t = list.entries[i].task;
            if (!t) continue;
            const Check c = check(*t, frameNow, now, unscaled);
            if (c == Check::Wait) {
                if (kept != i) {
                    list.entries[kept] = list.entries[i];
                    t->pos = uint32_t(kept);
                }
                ++kept;
                continue;
            }
            if (c == Check::Drop || !step(*t)) continue;
            t->waitFrame = frameNow;
            TaskList& next = listFor(waitOf(*t));
            if (&next == &list) {
                if (kept != i) {
                    list.entries[kept] = list.entries[i];
                    t->pos = uint32_t(kept);
                }
                ++kept;
            } else {
                list.entries[i].task = nullptr;
                push(next, *t);
            }
        }
        // Move the tasks filed during the pass down behind the kept ones.
        const size_t size = list.entries.size();
        size_t w = kept;
        for (size_t j = n; j < size; ++j) {
            const TaskListEntry e = list.entries[j];
            if (!e.task) continue;
            if (w > 0 && list.entries[w - 1].seq > e.seq) list.unsorted = true;
            list.entries[w] = e;
            e.task->pos = uint32_t(w);
            ++w;
        }
        list.entries.resize(w);
        list.inPass = false;
    }

    void retire(Invoke& v) {
        if (v.done) return;
        v.done = true;
        v.action = nullptr;
        --liveInvokes;
        removeOwner(v.ownerIndex);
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
        if (ownerObjects == 0) return found;
        std::vector<const Transform*> stack{&root.transform()};
        while (!stack.empty()) {
            const Transform* t = stack.back();
            stack.pop_back();
            if (ownsAny(t->gameObject())) found.push_back(&t->gameObject());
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
        if (tasks) endTasksWhere([&](const TaskRecord& t) { return matches(t.ownerObject); });
        if (calls) {
            for (Invoke& v : invokes)
                if (!v.done && matches(v.ownerObject)) retire(v);
        }
    }

    // Ends the matching tasks in start order. Ending one destroys its frames, which may end others, so
    // each is looked up again by its slot before it is ended.
    template <class Pred>
    void endTasksWhere(Pred pred) {
        struct Doomed {
            uint64_t seq;
            uint32_t slot, generation;
        };
        std::vector<Doomed> doomed;
        const std::vector<TaskSlots::Slot>& slots = table->slots;
        for (uint32_t i = 0; i < slots.size(); ++i)
            if (const TaskRecord* t = slots[i].task; t && pred(*t))
                doomed.push_back({t->seq, i, slots[i].generation});
        std::sort(doomed.begin(), doomed.end(),
                  [](const Doomed& a, const Doomed& b) { return a.seq < b.seq; });
        for (const Doomed& d : doomed) {
            const TaskSlots::Slot& slot = table->slots[d.slot];
            if (slot.generation == d.generation && slot.task) end(*slot.task);
        }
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
        v.ownerIndex = owner.gameObject().id().index;
        v.operation = std::move(operation);
        v.op = op;
        v.action = std::move(action);
        v.due = waitBegin() + std::max(0.f, delay);
        v.interval = interval;
        v.frame = currentFrame();
        invokes.push_back(std::move(v));
        ++liveInvokes;
        addOwner(v.ownerIndex);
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
    if (TaskRecord* s = parent.state) {
        s->current = child;
        if (s->ended) return std::noop_coroutine();
    }
    return child;
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::returnToParent(Handle h) noexcept {
    promise_type& p = h.promise();
    Handle parent = p.parent;
    TaskRecord* s = p.state;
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

// TaskHandle

TaskRecord* TaskHandle::resolve() const {
    auto slots = slots_.lock();
    if (!slots || slot_ >= slots->slots.size()) return nullptr;
    const TaskSlots::Slot& slot = slots->slots[slot_];
    return slot.generation == generation_ ? slot.task : nullptr;
}

bool TaskHandle::isRunning() const {
    return resolve() != nullptr;
}

void TaskHandle::stop() {
    TaskRecord* t = resolve();
    if (t && !t->ended) static_cast<TaskScheduler::Impl*>(t->scheduler)->end(*t);
}

// TaskScheduler

TaskScheduler::TaskScheduler(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    engine_.addLifecycleObserver(this);
}

TaskScheduler::~TaskScheduler() {
    engine_.removeLifecycleObserver(this);
    Impl& im = *impl_;
    im.shuttingDown = true;
    im.endTasksWhere([](const TaskRecord&) { return true; });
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
    Task::Handle root = task.release();
    TaskRecord& t = root.promise().record;
    t.scheduler = &im;
    t.owner = &owner;
    t.ownerId = owner.id();
    t.ownerObject = &owner.gameObject();
    t.ownerIndex = t.ownerObject->id().index;
    t.root = t.current = root;
    t.seq = im.nextSeq++;
    t.slot = im.takeSlot(&t);
    root.promise().state = &t;
    ++im.liveTasks;
    im.addOwner(t.ownerIndex);
    TaskHandle handle{im.table, t.slot, im.table->slots[t.slot].generation};
    if (im.step(t)) im.file(t, currentFrame());
    return handle;
}

void TaskScheduler::stop(const TaskHandle& handle) {
    TaskRecord* t = handle.resolve();
    if (t && !t->ended) static_cast<Impl*>(t->scheduler)->end(*t);
}

void TaskScheduler::stopAll(const Behaviour& owner) {
    impl_->endTasksWhere([&](const TaskRecord& t) { return t.ownerId == owner.id(); });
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
    return impl_->liveTasks;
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
