// The hexagon player's lives: up to a maximum, one regained per recovery period of wall-clock time (also
// while the game is closed or in the background; RegeneratingCounter.h), and a time-limited infinite-lives
// state during which lives are neither spent nor counted down. The values live in the stored settings
// ("MaxLives", "Lives", "LivesRecoveryTime", "InfiniteLivesStartTime", "InfiniteLivesMinutes"; the
// date-times as the decimal text of their local ticks, LocalTicks.h); the screens hear onLivesChanged and
// onRecoveryTimeChanged.
//
// Filling the lives and granting infinite lives are stored at once. Stored numbers out of range are
// clamped, with one warning each (StoredCounters.h): the maximum to at least 1, the lives to 0..maximum,
// the infinite-lives minutes to 0..kMaxInfiniteLivesMinutes (granted minutes stop there too).
#pragma once

#include <string>

#include "game/hexa/RegeneratingCounter.h"

namespace Hexa {

class LivesManager : public RegeneratingCounter {
    PP_TYPE(LivesManager, RegeneratingCounter)
  public:
    static constexpr const char* MAX_LIVES_SAVEKEY = "MaxLives";
    static constexpr const char* LIVES_SAVEKEY = "Lives";
    static constexpr const char* RECOVERY_TIME_SAVEKEY = "LivesRecoveryTime";
    static constexpr const char* INFINITE_LIVES_TIME_SAVEKEY = "InfiniteLivesStartTime";
    static constexpr const char* INFINITE_LIVES_MINUTES_SAVEKEY = "InfiniteLivesMinutes";
    static constexpr const char* kInfiniteText = "\u221E";
    // The most minutes of infinite lives held at once, counted from their start: 30 days.
    static constexpr int kMaxInfiniteLivesMinutes = 30 * 24 * 60;

    double remainingSecondsWithInfiniteLives = 0;
    int maxLives = 0;
    int defaultMaxLives = 5;
    LocalTicks infiniteLivesStartTime = 0;
    int infiniteLivesMinutes = 0;
    int lives = 0;

    LivesManager()
        : RegeneratingCounter({"LivesManager", MAX_LIVES_SAVEKEY, LIVES_SAVEKEY, RECOVERY_TIME_SAVEKEY},
                              lives, maxLives) {}

    static void describe(engine::TypeBuilder<LivesManager>& t);

    bool hasInfiniteLives() const { return remainingSecondsWithInfiniteLives > 0; }
    std::string livesText() const;
    std::string remainingTimeString() const override;

    // Takes one life when there is one; true when the player may play (always during infinite lives,
    // which spend nothing).
    bool consumeLife() override;
    void fillLives() override;
    void giveOneLife() override;
    void giveInifinite(int minutes);
    void addLifeSlots(int quantity, bool fillLives);
    void resetPrefs();
    void retrievePrefs() override;
    void initTimer() override;
    void stepRecoveryTime() override;
    // The seconds of infinite lives left.
    double calculateRemainingInfiniteLivesTime();

  protected:
    void storeMorePrefs() override;
};

}  // namespace Hexa
