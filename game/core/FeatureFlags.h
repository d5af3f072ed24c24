// The registry of the game's feature flags, reached through FeatureFlags::Instance(); readers read a
// flag's enabled() at the moment they act.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/FeatureFlag.h"

class FeatureFlags : public engine::Behaviour {
    PP_TYPE(FeatureFlags, engine::Behaviour)
  public:
    // The running registry; none before one wakes or once it is destroyed.
    static FeatureFlags* Instance() { return instance_.get(); }

    // Elapsed epoch hours are counted in minutes.
    FeatureFlag emulateDelaySinceLaunch;

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<FeatureFlags> instance_;
};
