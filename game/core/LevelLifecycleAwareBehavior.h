// Base of every level-aware component: it registers with the nearest Level on its object or above it when
// it starts, and initialises once, when the level's life cycle reaches the state the subclass names
// (getInitializationState), or out of turn through forceInitialize. Enabling the component does nothing.
// Subclasses that replace start() call LevelLifecycleAwareBehavior::start() so that they still register.
#pragma once

#include "engine/scene/component.h"
#include "game/core/LevelLifecycleListener.h"

class LevelLifecycleAwareBehavior : public engine::Behaviour, public LevelLifecycleListener {
    PP_TYPE(LevelLifecycleAwareBehavior, engine::Behaviour)
  public:
    bool didRegister = false;
    bool didInitialize = false;

    // Initialises when `state` is the component's own state.
    void handleLevelLifecycleStateChange(LevelLoadingContext& context, LevelLifecycleState state) final;
    // Once: registers with the nearest Level on its object or above it. Without one it logs an error and
    // is never initialised by the life cycle. (The name `register` is a keyword.)
    virtual void registerWithLevel();
    // Once: marks the component initialised and runs initialize().
    virtual void initialize(LevelLoadingContext& context);
    // The component's own initialisation.
    virtual void initialize() = 0;
    virtual LevelLifecycleState getInitializationState() = 0;
    virtual bool forceRegisterOnStart() { return false; }

    bool isInitialized() const { return didInitialize; }
    // Once: initialises now, without a context; the state reached later is then ignored.
    void forceInitialize();

  protected:
    void start() override;
};
