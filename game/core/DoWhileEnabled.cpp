/*
 * Tracks the activity in isPlaying and calls the subclass's setPaused only when that flag flips.
 * Enabling, disabling, touch events and the idle timeout all go through setPlaying, which decides
 * whether a start is allowed.
 */
#include "game/core/DoWhileEnabled.h"

#include <exception>
#include <string>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"

void DoWhileEnabled::describe(engine::TypeBuilder<DoWhileEnabled>& t) {
    t.field("onlyWhenTouchMoving", &DoWhileEnabled::onlyWhenTouchMoving)
        .field("additionalTimeWhenMoving", &DoWhileEnabled::additionalTimeWhenMoving)
        .field("movedTransform", &DoWhileEnabled::movedTransform)
        .field("restrictToBounds", &DoWhileEnabled::restrictToBounds)
        .field("inputManager", &DoWhileEnabled::inputManager)
        .operation("setOnlyWhenTouchMoving", &DoWhileEnabled::setOnlyWhenTouchMoving);
}

void DoWhileEnabled::start() {
    if (onlyWhenTouchMoving) {
        Level* level = TransformExtensionsPR::findLevelParent(&transform());
        if (!level) {
            engine::Log::error(name() + " only runs while the touch moves but sits in no Level", this);
        } else {
            inputManager = level->inputManager;
            moveConnection_ = inputManager->addTouchMovementListener(
                [this](engine::Vector2 delta) { handleTouchMoved(delta); }, this);
            toggleConnection_ =
                inputManager->addTouchToggleListener([this](bool down) { handleTouchToggled(down); }, this);
        }
    }
    // restrictToBounds serves only as a switch here; its own position and scale are not read.
    if (restrictToBounds)
        bounds = engine::Bounds::fromCenterSize(transform().position(), transform().localScale());
}

void DoWhileEnabled::onDestroy() {
    if (!inputManager) return;
    Vimbel::InputManager::removeListener(moveConnection_);
    Vimbel::InputManager::removeListener(toggleConnection_);
}

void DoWhileEnabled::update() {
    // With the default 0.25, a last movement at 10.0 and a frame at 10.3 pause the activity. Later
    // idle frames repeat the call, and setPlaying drops it as no change.
    if (onlyWhenTouchMoving && engine::Time::time() - lastTouchMovedTimestamp > additionalTimeWhenMoving) {
        isTouchMoving = false;
        setPlaying(false);
    }
}

void DoWhileEnabled::onEnable() {
    if (!onlyWhenTouchMoving) setPlaying(true);
}

void DoWhileEnabled::onDisable() {
    setPlaying(false);
}

void DoWhileEnabled::setOnlyWhenTouchMoving(bool b) {
    onlyWhenTouchMoving = b;
    if (b)
        setPlaying(false);
    else if (enabled())
        setPlaying(true);
}

void DoWhileEnabled::setPlaying(bool b) {
    try {
        if (b) {
            if (!enabled() || (onlyWhenTouchMoving && !isTouchMoving)) return;
            // Renewed before the no-change test, so further movement while already running keeps
            // pushing the timeout back.
            lastTouchMovedTimestamp = engine::Time::time();
        }
        if (b == isPlaying) return;
        // Changed before setPaused runs, so if the subclass throws, the flag keeps its new value
        // and the same request is not repeated.
        isPlaying = b;
        setPaused(!b);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error while switching ") + name() + ": " + e.what(), this);
    }
}

void DoWhileEnabled::handleTouchMoved(engine::Vector2 moveDelta) {
    (void)moveDelta;
    // A movement outside the bounds does not clear isTouchMoving, so a drag that began inside
    // keeps the activity running after it leaves. If the flag was never raised, setPlaying below
    // refuses the start.
    if (!restrictToBounds || (movedTransform && bounds.contains(movedTransform->position())))
        isTouchMoving = true;
    setPlaying(true);
}

void DoWhileEnabled::handleTouchToggled(bool touchDown) {
    if (touchDown) return;
    isTouchMoving = false;
    setPlaying(false);
}

PP_TYPE_IMPL(DoWhileEnabled)
