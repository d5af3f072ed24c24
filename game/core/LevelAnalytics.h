// The game manager's analytics: the level events of its loaded level, sent through LevelEventReporter to
// the manager's forwarders unless the suppression rule holds, and the user's custom dimension. Owned by
// the game manager, whose operations of the same names (issueLevel...AnalyticsEvent,
// notifyLevelStepProgression..., shouldAvoidSendingAnalytics, setUserCustomDimension) come here.
#pragma once

#include <string>

#include "engine/task/task.h"
#include "game/core/LevelEventReporter.h"

class GameManager;

class LevelAnalytics {
  public:
    explicit LevelAnalytics(GameManager& owner) : owner_(owner) {}
    LevelAnalytics(const LevelAnalytics&) = delete;
    LevelAnalytics& operator=(const LevelAnalytics&) = delete;

    // No events for a level that opts out, whose provider does not send analytics, that is a replay, or
    // while the stored index was moved back; a failing check lets the event through.
    bool shouldAvoidSending() const;
    // Unless the suppression rule holds, sends `event` at the loaded level (the stored index, the level's
    // special flag and index); `count` is the failures in a row or the step.
    void report(LevelEvent event, const std::string& reason = "", int count = 0) const;
    // The failure, and from the third failure in a row on the excessive failures with their count.
    void reportFailure(const std::string& reason) const;
    void reportExcessiveFailures() const;

    // Waits for both analytics services, then sets the event service's custom dimension 01 to
    // gaCustomDimension02 and key = value as a user attribute of the mobile service.
    static engine::Task setCustomDimension(std::string key, std::string value,
                                           std::string gaCustomDimension02);
    // Waits a second; no dimension is set.
    static engine::Task setDimension(int dimension);

  private:
    GameManager& owner_;
};
