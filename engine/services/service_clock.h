// The clock of the simulated outside services: unscaled seconds accumulated once a frame in the Update
// phase (before the update hooks; see engine/scene/phase_order.h). Services schedule their callbacks on
// it; a callback never runs in the frame it was scheduled in, and every callback into game code is
// guarded (an exception is logged and the others still run). Each engine has its own clock, starting at
// 0 when first used.
#pragma once

#include <functional>
#include <string>

namespace engine {

class ServiceClock {
  public:
    // Seconds since the clock first ran.
    static double now();
    // Runs fn once `delay` seconds have passed on this clock, at the earliest in the next frame.
    static void schedule(const std::string& tag, double delay, std::function<void()> fn);
    // Drops every pending callback scheduled under the tag.
    static void cancel(const std::string& tag);
    static size_t pendingCount(const std::string& tag);
    // Adds a per-frame step (the ad simulator); steps run before the due callbacks, in the order added.
    static void addStep(const std::string& tag, std::function<void(double now)> step);
    static void removeSteps(const std::string& tag);

    // Advances by dt and runs what came due; called by the phase handler.
    static void advance(double dt);
    // Clock back to 0, nothing pending; for tests.
    static void reset();
};

}  // namespace engine
