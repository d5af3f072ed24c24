/*
 * Counts holds in a state shared with the handles, and tells two listener lists when the count
 * reaches certain values.
 */
#include "game/util/CountedFlag.h"

#include "engine/log/log.h"
#include "game/util/ReleaseFlag.h"

CountedFlag::CountedFlag() : state_(std::make_shared<State>()) {}

std::shared_ptr<ReleaseFlag> CountedFlag::enable() {
    setValue(true);
    auto handle = std::make_shared<ReleaseFlag>(*this);
    lastReleaseFlag_ = handle;
    return handle;
}

void CountedFlag::setValue(bool b) {
    state_->setValue(b);
}

void CountedFlag::State::setValue(bool b) {
    if (b) {
        if (value == 0) stateListeners.invoke(true);
        ++value;
    } else {
        // Lowering from 0 gives -1, which skips stateListeners; the clamp below then restores 0
        // and toggleListeners still hears false.
        --value;
        if (value == 0) stateListeners.invoke(false);
    }
    if (value < 0) {
        value = 0;
        engine::Log::error("Assertion failed! Counted boolean value is zero!");
    }
    // A release from 2 to 1 also lands here and sends true again.
    if (value == 1) {
        toggleListeners.invoke(true);
    } else if (value == 0) {
        toggleListeners.invoke(false);
    }
}
