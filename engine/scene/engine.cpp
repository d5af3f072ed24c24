/*
 * Drives frames by running per-phase lists of handlers in a fixed order, with the engine's own
 * hook dispatch, task notices and destructions registered as ordinary handlers. step advances the
 * clock and then hands each phase to runPhase, which also settles the handlers added or removed
 * while the phase ran. Construction and destruction switch both the current engine and the clock
 * that Time uses, so the two must change together.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log/log.h"
#include "engine/scene/scene_internal.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// The size is read again on each turn, so an observer added by a taskPhase call is reached in the
// same walk.
void notifyTaskPhase(Engine::Impl& e, FramePhase phase) {
    for (size_t k = 0; k < e.observers.size(); ++k)
        e.observers[k]->taskPhase(phase);
}

// Tolerance for the fixed-step accumulator, so steps that add up to a whole fixed step make one.
constexpr double kFixedTolerance = 1e-9;

}  // namespace

Engine::Engine() : impl_(std::make_unique<Impl>()) {
    impl_->previous = current_;
    current_ = this;
    Time::use(&impl_->time);
    Impl& e = *impl_;
    addPhaseHandler(FramePhase::Starts, [&e] { ComponentLifecycle::runPendingStarts(e); });
    addPhaseHandler(FramePhase::FixedUpdate, [&e] { ComponentLifecycle::dispatch(e, kDispatchFixedUpdate); });
    addPhaseHandler(FramePhase::FixedTasks, [&e] { notifyTaskPhase(e, FramePhase::FixedTasks); });
    addPhaseHandler(FramePhase::Update, [&e] { ComponentLifecycle::dispatch(e, kDispatchUpdate); });
    addPhaseHandler(FramePhase::Tasks, [&e] { notifyTaskPhase(e, FramePhase::Tasks); });
    addPhaseHandler(FramePhase::LateUpdate, [&e] { ComponentLifecycle::dispatch(e, kDispatchLateUpdate); });
    addPhaseHandler(FramePhase::EndOfFrame, [&e] { notifyTaskPhase(e, FramePhase::EndOfFrame); });
    addPhaseHandler(FramePhase::Destroy, [&e] {
        ComponentLifecycle::processDestroyQueue(e);
        e.scenes.processRequests();
        // Destructions asked for by the hooks of the scene change.
        ComponentLifecycle::processDestroyQueue(e);
    });
}

Engine::~Engine() {
    Impl& e = *impl_;
    // The objects go first, with their hooks, while the subsystems (the task scheduler among them) still
    // exist.
    Engine* saved = current_;
    // Destroy hooks may ask for the current engine or read the time, so both point at this engine
    // during teardown, even when a newer engine is current.
    current_ = this;
    Time::use(&e.time);
    e.tearingDown = true;
    e.scenes.teardown();
    destroySubsystems();
    current_ = saved == this ? e.previous : saved;
    // The clock read from now on is the current engine's.
    Time::use(current_ ? &current_->impl_->time : nullptr);
}

void Engine::destroySubsystems() {
    // Newest first; one made while another is destroyed goes too.
    while (!created_.empty()) {
        // Ownership leaves created_ before the destructor runs, so a subsystem made by that
        // destructor lands at the back and goes on the next turn. The slot is cleared first as
        // well, so findSubsystem returns null instead of an object being destroyed.
        std::unique_ptr<Subsystem> last = std::move(created_.back());
        created_.pop_back();
        for (auto& slot : subsystems_)
            if (slot == last.get()) slot = nullptr;
        last.reset();
    }
}

void Engine::refuseSubsystemOffThread() const {
    if (std::this_thread::get_id() != impl_->thread)
        throw std::logic_error("Engine: a subsystem was asked for first on a thread other than the engine's");
}

void Engine::adoptSubsystem(size_t slot, std::unique_ptr<Subsystem> made) {
    // Slot numbers are shared by all engines, so this table can have gaps: slot 3 arriving in a
    // table of size 1 grows it to 4 and leaves null at 1 and 2.
    if (slot >= subsystems_.size()) subsystems_.resize(slot + 1, nullptr);
    subsystems_[slot] = made.get();
    created_.push_back(std::move(made));
}

void Engine::addLifecycleObserver(LifecycleObserver* observer) {
    if (observer) impl_->observers.push_back(observer);
}

void Engine::removeLifecycleObserver(LifecycleObserver* observer) {
    auto& list = impl_->observers;
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

size_t detail::newSubsystemSlot() {
    static size_t next = 0;
    return next++;
}

Subsystem::~Subsystem() {
    // engine_ is set by phaseHandler alone, so a subsystem that added no handler has nothing to
    // remove.
    if (engine_)
        for (int id : handlers_)
            engine_->removePhaseHandler(id);
}

void Subsystem::phaseHandler(Engine& engine, FramePhase phase, std::function<void()> handler, int order) {
    engine_ = &engine;
    handlers_.push_back(engine.addPhaseHandler(phase, std::move(handler), order));
}

Engine& Engine::current() {
    if (!current_) throw std::logic_error("No engine is running: create an engine::Engine first");
    return *current_;
}

SceneManager& Engine::scenes() {
    return impl_->scenes;
}
FramePhase Engine::currentPhase() const {
    return impl_->phase;
}
int64_t Engine::fixedStepsThisFrame() const {
    return impl_->fixedSteps;
}

int Engine::addPhaseHandler(FramePhase phase, std::function<void()> handler, int order) {
    if (phase == FramePhase::Count) return 0;
    PhaseList& list = impl_->phases[size_t(phase)];
    const int id = impl_->nextHandlerId++;
    PhaseHandler h{id, order, std::move(handler), false};
    // Inserting into items now could move the handler that runPhase is executing, so the new one
    // waits in pending until the run ends.
    if (list.running) {
        list.pending.push_back(std::move(h));
        return id;
    }
    // upper_bound places the handler after those of equal order, which keeps the order of adding:
    // a new 0 among -1, 0, 0, 5 goes to index 3.
    auto at = std::upper_bound(list.items.begin(), list.items.end(), order,
                               [](int o, const PhaseHandler& x) { return o < x.order; });
    list.items.insert(at, std::move(h));
    return id;
}

void Engine::removePhaseHandler(int id) {
    for (PhaseList& list : impl_->phases) {
        for (auto& h : list.items)
            if (h.id == id) {
                // Only marked, because the handler may be removing itself while its function runs;
                // runPhase erases it later. Pending handlers need no hasRemoved, as the merge
                // drops marked ones.
                h.removed = true;
                list.hasRemoved = true;
            }
        for (auto& h : list.pending)
            if (h.id == id) h.removed = true;
    }
}

namespace {

void runPhase(Engine::Impl& e, FramePhase phase) {
    e.phase = phase;
    PhaseList& list = e.phases[size_t(phase)];
    ++list.running;
    for (size_t k = 0; k < list.items.size(); ++k) {
        PhaseHandler& h = list.items[k];
        if (h.removed) continue;
        guardedCall(nullptr, h.fn);
    }
    --list.running;
    // A nested run of the same phase leaves the cleanup to the outermost one, whose index and
    // reference into items must stay valid.
    if (list.running) return;
    if (list.hasRemoved) {
        list.items.erase(
            std::remove_if(list.items.begin(), list.items.end(), [](auto& h) { return h.removed; }),
            list.items.end());
        list.hasRemoved = false;
    }
    if (!list.pending.empty()) {
        std::vector<PhaseHandler> pending;
        pending.swap(list.pending);
        for (auto& h : pending) {
            if (h.removed) continue;
            auto at = std::upper_bound(list.items.begin(), list.items.end(), h.order,
                                       [](int o, const PhaseHandler& x) { return o < x.order; });
            list.items.insert(at, std::move(h));
        }
    }
}

}  // namespace

void Engine::step(float dt) {
    Impl& e = *impl_;
    if (e.stepping) {
        Log::error("Engine::step was called during a frame; the call is ignored");
        return;
    }
    // The negated comparison also catches NaN, which fails every comparison; isfinite then turns
    // away infinity.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    e.stepping = true;
    // Done in a destructor so that an exception leaving the frame still clears stepping; otherwise
    // every later step would be refused.
    struct Reset {
        Impl& e;
        ~Reset() {
            e.stepping = false;
            e.phase = FramePhase::Count;
            Time::state().inFixedStep = false;
        }
    } reset{e};

    Time::State& t = Time::state();
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtime += dt;
    const float scaled = dt * t.timeScale;
    t.deltaTime = scaled;
    t.time += scaled;

    runPhase(e, FramePhase::Starts);

    e.fixedSteps = 0;
    t.fixedAccumulator += scaled;
    // With fixedDeltaTime 0.02 and 0.05 accumulated, two steps run and about 0.01 stays for the
    // next frame. A sum short of a full step by less than the tolerance still counts, and max
    // keeps the remainder from going negative. The loop ends only if fixedDeltaTime is above the
    // tolerance.
    while (t.fixedAccumulator + kFixedTolerance >= double(t.fixedDeltaTime)) {
        const double step = t.fixedDeltaTime;
        t.fixedAccumulator = std::max(0.0, t.fixedAccumulator - step);
        t.fixedTime += step;
        ++e.fixedSteps;
        t.inFixedStep = true;
        runPhase(e, FramePhase::FixedUpdate);
        runPhase(e, FramePhase::Physics);
        runPhase(e, FramePhase::FixedTasks);
        t.inFixedStep = false;
    }

    for (FramePhase p : {FramePhase::Input, FramePhase::Update, FramePhase::Tasks, FramePhase::Tweens,
                         FramePhase::Animation, FramePhase::LateUpdate, FramePhase::LateTweens,
                         FramePhase::Render, FramePhase::EndOfFrame, FramePhase::Destroy})
        runPhase(e, p);
}

void Engine::runFrames(int frames, float dt) {
    // Quit is tested between frames, so the frame that requests it still runs to its end.
    for (int k = 0; k < frames && !quitRequested_; ++k)
        step(dt);
}

void Engine::runSeconds(float seconds, float dt) {
    // A dt of zero, below zero or NaN would never bring elapsed up to seconds.
    if (!(dt > 0)) return;
    double elapsed = 0;
    // Time is covered in whole steps: 0.25 seconds at dt 0.1 takes three. The small tolerance
    // avoids an extra step when rounding leaves the sum just short.
    while (elapsed + 1e-9 < double(seconds) && !quitRequested_) {
        step(dt);
        elapsed += dt;
    }
}

bool Engine::runUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    // The condition is tested before each step and once after the last, so maxFrames 3 allows
    // three steps and four tests, and 0 tests once without stepping. A quit request does not end
    // this loop.
    for (int k = 0; k < maxFrames; ++k) {
        if (condition()) return true;
        step(dt);
    }
    return condition();
}

void logGuardedException(ObjectId context, const std::exception* e) {
    const Object* o = Object::resolve(context);
    std::string name;
    if (o)
        name = o->name();
    else if (context)
        name = "(destroyed object)";
    else
        name = "engine";
    std::string text = "Exception in " + name + ": ";
    if (!e)
        text += "unknown exception";
    else if (dynamic_cast<const MissingReferenceError*>(e))
        text += std::string("MissingReferenceError: ") + e->what();
    else
        text += e->what();
    Log::write(LogLevel::Exception, text, o);
}

void logGuardedException(const Object* context, const std::exception* e) {
    // Reads the id through the pointer, so the context must still exist here; guardedCall, whose
    // call may destroy it, uses the id overload.
    logGuardedException(context ? context->id() : ObjectId{}, e);
}

}  // namespace engine
