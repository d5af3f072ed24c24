// The hexagon family's counters that refill over wall-clock time (the lives, LivesManager.h; the free ad
// plays, FreeAdsTimer.h): a count up to a maximum, one unit regained per recovery period, also while the
// game is closed or in the background, with its recovery start kept in the stored settings under the
// keys the derived component names. The screens hear onLivesChanged and onRecoveryTimeChanged.
//
// Loaded when created, counting from its first frame, paused in the background and caught up on return,
// saved when destroyed. A regained unit moves the recovery start on by one period, so the part of a period
// already waited survives a restart. Every save is a request to the store's writer (HexaStore.h), never a
// wait for the disk. A stored date-time that is not a number is replaced by its default, with one warning;
// stored numbers out of range are clamped, with one warning each (StoredCounters.h).
//
// The derived component owns the count and the maximum (under its own field names) and hands them over in
// its constructor; it adds its field table, its reading of the maximum and any state of its own.
#pragma once

#include <optional>
#include <string>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/hexa/LocalTicks.h"

namespace Hexa {

class RegeneratingCounter : public engine::Behaviour {
    PP_TYPE(RegeneratingCounter, engine::Behaviour)
  public:
    // The text of every failed save, the same for each counter.
    static constexpr const char* kSaveFailure = "Could not save LivesManager preferences: ";

    // The stored keys of a counter and the name its log lines begin with.
    struct Keys {
        const char* owner;
        const char* maximum;
        const char* count;
        const char* recoveryTime;
    };

    LocalTicks recoveryStartTime = 0;
    double secondsToNextLife = 0;
    engine::PersistentEvent<> onRecoveryTimeChanged;
    engine::PersistentEvent<> onLivesChanged;
    bool calculateSteps = false;
    double minutesToRecover = 30;
    std::string customFullLivesText = "Full";
    bool simpleHourFormat = false;
    bool applicationWasPaused = false;

    bool hasMaxLives() const { return *count_ >= *maximum_; }
    // The full text when full (and one is set), else the countdown to the next unit.
    virtual std::string remainingTimeString() const;

    // Takes one unit when there is one; true when it did.
    virtual bool consumeLife();
    virtual void fillLives();
    virtual void giveOneLife();
    virtual void retrievePrefs() = 0;
    // Stores the maximum, the count and the recovery start (then storeMorePrefs), then requests a save.
    void savePrefs();
    virtual void initTimer();
    virtual void stepRecoveryTime();
    // The units regained since the recovery start; the seconds left to the next one.
    double calculateLifeRecovery();
    void resetSecondsToNextLife();
    void setSecondsToNextLifeToZero();
    void notifyAll();
    void notifyLivesChanged() { onLivesChanged.invoke(); }
    void notifyRecoveryTimeChanged() { onRecoveryTimeChanged.invoke(); }
    // The pause handling: the background stops the countdown, the return catches up from the date-times.
    void onApplicationPause(bool paused);

  protected:
    // `count` and `maximum` are fields of the derived component.
    RegeneratingCounter(const Keys& keys, int& count, int& maximum)
        : keys_(keys), count_(&count), maximum_(&maximum) {}

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Further values a derived counter stores with the others, before the save is requested.
    virtual void storeMorePrefs() {}

    // Reads the stored maximum, clamped to at least `least` (`defaultMaximum` when none is stored).
    void loadMaximum(int defaultMaximum, int least);
    // Reads the stored count (clamped to 0..maximum) and recovery start; a full count from now when either
    // is missing or the start is not a tick count. True when the stored count was above the maximum.
    bool loadCount();
    // A stored date-time, or nothing when the key is missing or does not hold a tick count (warned once).
    std::optional<LocalTicks> storedTicks(const char* key) const;

  private:
    Keys keys_;
    int* count_;
    int* maximum_;
    engine::ScopedConnection pauseConnection_;
};

}  // namespace Hexa
