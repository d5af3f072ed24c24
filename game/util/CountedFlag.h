// A boolean held while at least one party holds it. enable() takes one hold and returns the ReleaseFlag
// handle that gives exactly that hold back; the flag keeps its most recent handle (lastReleaseFlag) so a
// caller can release the hold a failed party took.
//
// Listeners (called in the order added; a listener's exception propagates to the caller):
//   stateListeners   true when the first hold is taken (before the count rises, so isEnabled() still
//                    reads false), false when the last hold is given back.
//   toggleListeners  after every change whose resulting count is 1 (true) or 0 (false).
//
// The count and the listener lists live in a shared state that every unreleased handle keeps alive, so a
// handle can be released after the flag's owner is gone. The flag itself is owned by one party (a member
// of its owner) and is neither copied nor moved. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/event.h"

class ReleaseFlag;

class CountedFlag {
  public:
    CountedFlag();
    CountedFlag(const CountedFlag&) = delete;
    CountedFlag& operator=(const CountedFlag&) = delete;

    // Takes one hold; every call returns a new handle.
    std::shared_ptr<ReleaseFlag> enable();
    // Raises (true) or lowers (false) the count by one and tells the listeners. Lowering a count of 0 keeps
    // it at 0, logs "Assertion failed! Counted boolean value is zero!" and tells only toggleListeners.
    void setValue(bool b);

    bool isEnabled() const { return state_->value > 0; }
    bool getValue() const { return isEnabled(); }
    int32_t getCount() const { return state_->value; }

    engine::Event<bool>& stateListeners() const { return state_->stateListeners; }
    engine::Event<bool>& toggleListeners() const { return state_->toggleListeners; }
    // The handle returned by the most recent enable(); empty before the first.
    const std::shared_ptr<ReleaseFlag>& lastReleaseFlag() const { return lastReleaseFlag_; }

    // What a handle holds on to.
    struct State {
        int32_t value = 0;
        engine::Event<bool> stateListeners;
        engine::Event<bool> toggleListeners;
        void setValue(bool b);
    };

  private:
    friend class ReleaseFlag;
    std::shared_ptr<State> state_;
    std::shared_ptr<ReleaseFlag> lastReleaseFlag_;
};
