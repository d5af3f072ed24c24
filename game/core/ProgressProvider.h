// Base of every progress provider: a level component that answers how far its part of the level still is
// from its goal. The guide-point puzzles' providers report the part of the way still to go: 1 when the
// puzzle starts, falling to 0 at the goal. Readers clamp to 0..1 where they draw; goal tests compare with a
// threshold. getProgress is computed on demand and may be called several times a frame.
#pragma once

#include "engine/tween/tween_types.h"
#include "game/core/LevelStartAwareBehavior.h"

class ProgressProvider : public LevelStartAwareBehavior {
    PP_TYPE(ProgressProvider, LevelStartAwareBehavior)
  public:
    // How long a guide step waits, once this provider reached its goal, before it completes.
    float delayBeforeFinish = 1;
    // A composite provider that collects its children leaves this one out.
    bool ignoredByParentCompositeProgressProvider = false;
    // When the level starts, offer this provider to the level's HUD.
    bool autoAssignToLevel = false;
    engine::Ease progressEase = engine::Ease::Linear;
    float progressMultiplier = 1;
    // Editor read-out of the last progress.
    float currentProgressDebug = 0;

    static void describe(engine::TypeBuilder<ProgressProvider>& t);

    // Drives the provider from outside; only providers that can be driven do anything.
    virtual void setProgress(float progress) { (void)progress; }
    // A composite provider skips a child that answers true.
    virtual bool shouldIgnore() { return false; }
    virtual float getProgress() = 0;
    // Forgets whatever state the provider keeps.
    virtual void reset() {}

    // At Started: offers the provider to the HUD of its level when autoAssignToLevel is set.
    void initialize() override;

    // progressMultiplier times `progress` eased from 0 to 1 under progressEase (linear: not eased). The
    // input is not clamped.
    float applyEase(float progress) const;
};
