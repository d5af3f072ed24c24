// The hexagon player's lives: up to a maximum, one regained per recovery period of wall-clock time (also
// while the game is closed or in the background), and a time-limited infinite-lives state during which
// lives are neither spent nor counted down. The values live in the stored settings ("MaxLives", "Lives",
// "LivesRecoveryTime", "InfiniteLivesStartTime", "InfiniteLivesMinutes"; the date-times as the decimal
// text of their local ticks, LocalTicks.h); the screens hear onLivesChanged and onRecoveryTimeChanged.
//
// Loaded when created, counting from its first frame, paused in the background and caught up on return,
// saved when destroyed. A regained life moves the recovery start on by one period, so the part of a
// period already waited survives a restart. Filling the lives and granting infinite lives are stored at
// once. Every save is a request to the store's writer (HexaStore.h), never a wait for the disk. A stored
// date-time that is not a number is replaced by its default, with one warning; stored numbers out of
// range are clamped, with one warning each (StoredCounters.h): the maximum to at least 1, the lives to
// 0..maximum, the infinite-lives minutes to 0..kMaxInfiniteLivesMinutes (granted minutes stop there too).
#pragma once

#include <string>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/hexa/LocalTicks.h"

namespace Hexa {

class LivesManager : public engine::Behaviour {
    PP_TYPE(LivesManager, engine::Behaviour)
  public:
    static constexpr const char* MAX_LIVES_SAVEKEY = "MaxLives";
    static constexpr const char* LIVES_SAVEKEY = "Lives";
    static constexpr const char* RECOVERY_TIME_SAVEKEY = "LivesRecoveryTime";
    static constexpr const char* INFINITE_LIVES_TIME_SAVEKEY = "InfiniteLivesStartTime";
    static constexpr const char* INFINITE_LIVES_MINUTES_SAVEKEY = "InfiniteLivesMinutes";
    static constexpr const char* kSaveFailure = "Could not save LivesManager preferences: ";
    static constexpr const char* kInfiniteText = "\u221E";
    // The most minutes of infinite lives held at once, counted from their start: 30 days.
    static constexpr int kMaxInfiniteLivesMinutes = 30 * 24 * 60;

    double remainingSecondsWithInfiniteLives = 0;
    int maxLives = 0;
    int defaultMaxLives = 5;
    LocalTicks infiniteLivesStartTime = 0;
    int infiniteLivesMinutes = 0;
    int lives = 0;
    LocalTicks recoveryStartTime = 0;
    double secondsToNextLife = 0;
    engine::PersistentEvent<> onRecoveryTimeChanged;
    engine::PersistentEvent<> onLivesChanged;
    bool calculateSteps = false;
    double minutesToRecover = 30;
    std::string customFullLivesText = "Full";
    bool simpleHourFormat = false;
    bool applicationWasPaused = false;

    static void describe(engine::TypeBuilder<LivesManager>& t);

    bool hasInfiniteLives() const { return remainingSecondsWithInfiniteLives > 0; }
    bool hasMaxLives() const { return lives >= maxLives; }
    std::string livesText() const;
    std::string remainingTimeString() const;

    // Takes one life when there is one; true when the player may play (always during infinite lives,
    // which spend nothing).
    bool consumeLife();
    void fillLives();
    void giveOneLife();
    void giveInifinite(int minutes);
    void addLifeSlots(int quantity, bool fillLives);
    void resetPrefs();
    void retrievePrefs();
    void savePrefs();
    void initTimer();
    void stepRecoveryTime();
    // The lives regained since the recovery start; the seconds left to the next one.
    double calculateLifeRecovery();
    // The seconds of infinite lives left.
    double calculateRemainingInfiniteLivesTime();
    void resetSecondsToNextLife();
    void setSecondsToNextLifeToZero();
    void notifyAll();
    void notifyLivesChanged() { onLivesChanged.invoke(); }
    void notifyRecoveryTimeChanged() { onRecoveryTimeChanged.invoke(); }
    // The pause handling: the background stops the countdown, the return catches up from the date-times.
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
