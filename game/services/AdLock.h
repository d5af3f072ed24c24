// Marks that an ad was just shown: while one exists on the ad manager's object, interstitial requests are
// refused. It ends by itself `life` seconds after it starts (game time); its remaining duration reads
// the unscaled clock.
#pragma once

#include "engine/scene/component.h"

class AdLock : public engine::Behaviour {
    PP_TYPE(AdLock, engine::Behaviour)
  public:
    // Seconds; set by the creator right after adding the lock.
    float life = 0;
    // Unscaled time when the lock started.
    float startTimestamp = 0;
    bool isRv = false;

    static void describe(engine::TypeBuilder<AdLock>& t) {
        t.field("life", &AdLock::life)
            .field("isRv", &AdLock::isRv)
            .operation("LogExpiry", &AdLock::logExpiry);
    }

    // Never below 0.
    float getRemainingDuration() const;
    void logExpiry();

  protected:
    void start() override;
};
