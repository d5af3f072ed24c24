// The hexagon player's free ad plays: a count up to a maximum (10 unless the scene sets another), one
// regained per recovery period of wall-clock time, also while the game is closed, kept in the stored
// settings ("MaxFreeAds", "FreeAdsNumber", "FreeAdsRecoveryTime") and reported through two events. It
// counts like the lives (LivesManager.h) without an infinite state; the scene decides what a free ad buys.
// Saves are requests to the store's writer (HexaStore.h). Stored numbers out of range are clamped, with
// one warning each: the maximum to at least 0, the count to 0..maximum.
#pragma once

#include <string>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/hexa/LocalTicks.h"

namespace Hexa {

class FreeAdsTimer : public engine::Behaviour {
    PP_TYPE(FreeAdsTimer, engine::Behaviour)
  public:
    static constexpr const char* MAX_FREE_ADS_SAVEKEY = "MaxFreeAds";
    static constexpr const char* FREE_ADS_SAVEKEY = "FreeAdsNumber";
    static constexpr const char* RECOVERY_TIME_SAVEKEY = "FreeAdsRecoveryTime";
    // The same text as the lives' failure.
    static constexpr const char* kSaveFailure = "Could not save LivesManager preferences: ";

    int maxFreeAds = 0;
    int defaultFreeAds = 10;
    int freeAdsNumber = 0;
    LocalTicks recoveryStartTime = 0;
    double secondsToNextLife = 0;
    engine::PersistentEvent<> onRecoveryTimeChanged;
    engine::PersistentEvent<> onLivesChanged;
    bool calculateSteps = false;
    double minutesToRecover = 30;
    std::string customFullLivesText = "Full";
    bool simpleHourFormat = false;
    bool applicationWasPaused = false;

    static void describe(engine::TypeBuilder<FreeAdsTimer>& t);

    bool hasMaxLives() const { return freeAdsNumber >= maxFreeAds; }
    std::string livesText() const { return std::to_string(freeAdsNumber); }
    std::string remainingTimeString() const;

    bool consumeLife();
    void fillLives();
    void giveOneLife();
    void retrievePrefs();
    void savePrefs();
    void initTimer();
    void stepRecoveryTime();
    double calculateLifeRecovery();
    void resetSecondsToNextLife();
    void setSecondsToNextLifeToZero();
    void notifyAll();
    void notifyLivesChanged() { onLivesChanged.invoke(); }
    void notifyRecoveryTimeChanged() { onRecoveryTimeChanged.invoke(); }
    void onApplicationPause(bool paused);

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    engine::ScopedConnection pauseConnection_;
};

}  // namespace Hexa
