// The handle of one hold on a CountedFlag: release() gives the hold back once; later calls do nothing.
// release() lowers the flag (its listeners run), then marks the handle released, then tells the release
// listeners, so they already see isReleased(). invalidate() drops the handle's link without giving the
// hold back: the hold stays counted for good and the release listeners are never told.
//
// Handles are shared objects (std::shared_ptr), as enable() and single() hand them out; an unreleased
// handle keeps its flag's count and listeners alive. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/event.h"
#include "engine/task/task.h"
#include "game/util/CountedFlag.h"

namespace engine {
class Behaviour;
}

class ReleaseFlag : public std::enable_shared_from_this<ReleaseFlag> {
  public:
    // Stands for a hold on `flag` without taking one (only CountedFlag::enable takes holds).
    explicit ReleaseFlag(CountedFlag& flag);
    ReleaseFlag(const ReleaseFlag&) = delete;
    ReleaseFlag& operator=(const ReleaseFlag&) = delete;

    // A one-shot handle on a private flag: releasing it runs `callback` once.
    static std::shared_ptr<ReleaseFlag> single(std::function<void()> callback);

    // Appended while unreleased; on a released or invalidated handle `callback` runs at once and is not kept.
    void addReleaseListener(std::function<void()> callback);
    void release();
    // Releases after `delay` seconds of scaled game time, on a task of the delay host (the handle is kept
    // alive until then). Returns at once. Without a host nothing is scheduled and an error is logged.
    void releaseAfterDelay(float delay);
    // The behaviour whose tasks run the delayed releases: the game manager names itself when it wakes. A
    // destroyed host reads as none.
    static void setDelayHost(engine::Behaviour* host);
    void invalidate();
    bool isReleased() const { return flag_ == nullptr; }

  private:
    static engine::Task doReleaseAfterDelay(std::shared_ptr<ReleaseFlag> self, float delay);

    std::shared_ptr<CountedFlag::State> flag_;
    engine::Event<> releaseListeners_;
};
