#include "engine/services/service_clock.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/phase_order.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct Pending {
    std::string tag;
    double due = 0;
    int64_t frame = 0;
    uint64_t order = 0;
    std::function<void()> fn;
};

struct Step {
    std::string tag;
    // Shared, so a frame can hold on to the steps it runs without copying them.
    std::shared_ptr<const std::function<void(double)>> fn;
};

struct ClockState {
    double now = 0;
    uint64_t nextOrder = 0;
    std::vector<Pending> pending;
    std::vector<Step> steps;
    // The steps of the frame being advanced (reused from frame to frame).
    std::vector<std::shared_ptr<const std::function<void(double)>>> running;
};

// The engine's service clock, advanced before the update hooks.
struct ServiceClockSystem final : Subsystem {
    ClockState state;
    explicit ServiceClockSystem(Engine& engine) {
        phaseHandler(
            engine, FramePhase::Update, [] { ServiceClock::advance(Time::unscaledDeltaTime()); },
            phase_order::kServiceClock);
    }
};

ClockState& state() {
    if (Engine* engine = Engine::tryCurrent()) return engine->subsystem<ServiceClockSystem>().state;
    // Without an engine the clock stands still: what is scheduled waits for an engine that never comes.
    static ClockState outside;
    return outside;
}

}  // namespace

double ServiceClock::now() {
    return state().now;
}

void ServiceClock::schedule(const std::string& tag, double delay, std::function<void()> fn) {
    ClockState& s = state();
    s.pending.push_back(
        Pending{tag, s.now + (delay > 0 ? delay : 0), Time::frameCount(), s.nextOrder++, std::move(fn)});
}

void ServiceClock::cancel(const std::string& tag) {
    auto& p = state().pending;
    p.erase(std::remove_if(p.begin(), p.end(), [&](const Pending& x) { return x.tag == tag; }), p.end());
}

size_t ServiceClock::pendingCount(const std::string& tag) {
    size_t n = 0;
    for (const auto& p : state().pending)
        if (p.tag == tag) ++n;
    return n;
}

void ServiceClock::addStep(const std::string& tag, std::function<void(double)> step) {
    state().steps.push_back(Step{tag, std::make_shared<const std::function<void(double)>>(std::move(step))});
}

void ServiceClock::removeSteps(const std::string& tag) {
    auto& st = state().steps;
    st.erase(std::remove_if(st.begin(), st.end(), [&](const Step& x) { return x.tag == tag; }), st.end());
}

void ServiceClock::advance(double dt) {
    ClockState& s = state();
    s.now += dt > 0 ? dt : 0;
    const double now = s.now;
    // The steps as they are now: a step or callback may schedule, cancel or reset. (Held by a list of
    // the clock's own, which a nested advance would not reuse: it starts its own list.)
    std::vector<std::shared_ptr<const std::function<void(double)>>> steps;
    steps.swap(s.running);
    steps.clear();
    for (const Step& step : s.steps)
        steps.push_back(step.fn);
    for (auto& fn : steps)
        guardedCall(nullptr, [&] { (*fn)(now); });
    steps.clear();
    if (state().running.capacity() < steps.capacity()) state().running.swap(steps);
    const int64_t frame = Time::frameCount();
    std::vector<Pending> due;
    auto& p = s.pending;
    for (auto it = p.begin(); it != p.end();) {
        if (it->due <= now && it->frame < frame) {
            due.push_back(std::move(*it));
            it = p.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& d : due)
        guardedCall(nullptr, [&] { d.fn(); });
}

void ServiceClock::reset() {
    ClockState& s = state();
    s.now = 0;
    s.pending.clear();
    s.steps.clear();
}

}  // namespace engine
