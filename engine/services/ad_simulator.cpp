/*
 * Runs one ad's cycle of loading, filling or missing, showing and hiding, driven by the time its
 * caller passes in. step() compares that time with the due times set by beginLoad(), show() and
 * hide(), and does nothing until start() has run. Each hide begins the next load, so a started
 * simulator never returns to Idle.
 */
#include "engine/services/ad_simulator.h"

#include <cmath>

namespace engine {

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded";
        case AdKind::Banner:
            return "Banner";
    }
    return "Unknown";
}

bool AdSimulator::fills(int attempt) const {
    // The rate is clamped to 0..1. With 0.25, attempt 1 fills because floor(1.0) exceeds
    // floor(0.75), attempts 2 to 4 do not, and attempt 5 does.
    const double r = config_.fillRate < 0 ? 0 : (config_.fillRate > 1 ? 1 : config_.fillRate);
    return std::floor((attempt + 1) * r + 0.5) > std::floor(attempt * r + 0.5);
}

void AdSimulator::start(double now) {
    if (started_) return;
    started_ = true;
    nextShowAt_ = now + config_.firstShowAt;
    beginLoad(now);
}

void AdSimulator::beginLoad(double now) {
    state_ = State::Loading;
    loadDoneAt_ = now + config_.loadTime;
}

void AdSimulator::step(double now) {
    if (!started_) return;
    // Loop so a long frame can finish a load and show the ad in the same step.
    for (int guard = 0; guard < 4; ++guard) {
        if (state_ == State::Loading && now >= loadDoneAt_) {
            const bool filled = fills(attempts_++);
            if (filled) {
                state_ = State::Loaded;
            } else {
                // Counts from the missed load's due time, not from now, so frame length does not
                // shift the retries: due at 2 with a delay of 5 gives 7.
                loadDoneAt_ += config_.retryDelay;
            }
            continue;
        }
        if (state_ == State::Loaded && config_.autoShow && now >= nextShowAt_) {
            show(now);
            continue;
        }
        if (state_ == State::Showing && !closable_ && config_.duration > 0 && now >= hideAt_) {
            if (config_.closedByPlayer) {
                closable_ = true;
                break;
            }
            hide(now);
            continue;
        }
        break;
    }
}

bool AdSimulator::showNow(double now) {
    if (state_ != State::Loaded) return false;
    show(now);
    return true;
}

void AdSimulator::hideNow(double now) {
    if (state_ == State::Showing) hide(now);
}

bool AdSimulator::close(double now) {
    if (!canClose()) return false;
    hide(now);
    return true;
}

void AdSimulator::show(double now) {
    state_ = State::Showing;
    closable_ = false;
    shownAt_ = now;
    hideAt_ = now + config_.duration;
    if (onShown) onShown(kind_);
}

void AdSimulator::hide(double now) {
    closable_ = false;
    nextShowAt_ = now + config_.interval;
    // The state is already Loading when onHidden runs, so the callback sees the ad as gone.
    beginLoad(now);
    if (onHidden) onHidden(kind_);
}

}  // namespace engine
