/*
 * Ties a component to its level: start() registers it as a listener, and the level's state changes
 * then lead to a single initialize(). Two flags, one for registering and one for initialising,
 * make repeated calls harmless.
 */
#include "game/core/LevelLifecycleAwareBehavior.h"

#include "engine/log/log.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"

void LevelLifecycleAwareBehavior::handleLevelLifecycleStateChange(LevelLoadingContext& context,
                                                                  LevelLifecycleState state) {
    if (state == getInitializationState()) initialize(context);
}

void LevelLifecycleAwareBehavior::registerWithLevel() {
    if (didRegister) return;
    // Set before the search, so a component without a level reports the error once and does not
    // search again.
    didRegister = true;
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    if (!level) {
        engine::Log::error("Error! LevelLifecycleAwareBehavior is not under a Level hierarchy", this);
        return;
    }
    level->registerLevelLoadingListener(this);
}

void LevelLifecycleAwareBehavior::initialize(LevelLoadingContext&) {
    if (didInitialize) return;
    // Set before the work, so a call made from within initialize() returns at once.
    // forceInitialize shares this flag, and whichever comes first wins.
    didInitialize = true;
    initialize();
}

void LevelLifecycleAwareBehavior::forceInitialize() {
    if (didInitialize) return;
    didInitialize = true;
    initialize();
}

void LevelLifecycleAwareBehavior::start() {
    registerWithLevel();
}

PP_TYPE_IMPL(LevelLifecycleAwareBehavior)
