/*
 * Gives back one hold on a counted flag and tells those waiting for it. A null flag_ is the sole
 * mark of a released handle, and release() and addReleaseListener() both branch on it. Delayed
 * releases go through a task on the shared delay host and end in the same release().
 */
#include "game/util/ReleaseFlag.h"

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

ReleaseFlag::ReleaseFlag(CountedFlag& flag) : flag_(flag.state_) {}

std::shared_ptr<ReleaseFlag> ReleaseFlag::single(std::function<void()> callback) {
    // The local flag ends with this call; its state lives on through the handle's shared pointer.
    CountedFlag flag;
    auto handle = flag.enable();
    handle->addReleaseListener(std::move(callback));
    return handle;
}

void ReleaseFlag::addReleaseListener(std::function<void()> callback) {
    if (isReleased()) {
        callback();
        return;
    }
    releaseListeners_.connect(std::move(callback));
}

void ReleaseFlag::release() {
    if (isReleased()) return;
    flag_->setValue(false);
    // Cleared before the listeners run, so a listener that calls release() again returns at once.
    flag_.reset();
    releaseListeners_.invoke();
    releaseListeners_.clear();
}

namespace {

engine::Handle<engine::Behaviour>& delayHost() {
    static engine::Handle<engine::Behaviour> host;
    return host;
}

}  // namespace

void ReleaseFlag::setDelayHost(engine::Behaviour* host) {
    delayHost() = host;
}

void ReleaseFlag::releaseAfterDelay(float delay) {
    engine::Behaviour* manager = delayHost().get();
    if (!manager) {
        engine::Log::error("ReleaseFlag.releaseAfterDelay: no GameManager to run the delayed release");
        return;
    }
    manager->startTask(doReleaseAfterDelay(shared_from_this(), delay));
}

void ReleaseFlag::invalidate() {
    flag_.reset();
}

engine::Task ReleaseFlag::doReleaseAfterDelay(std::shared_ptr<ReleaseFlag> self, float delay) {
    co_await engine::waitSeconds(delay);
    self->release();
}
