// Forwards level events to the event analytics service: starts, completions and failures as progression
// events (design events "PackStart" / "PackDone" / "PackFail" + pack + index for special levels), skips,
// restarts and excessive failures as error events, and level steps as design events
// "Level<L>:Step<S>:Start" (":Complete", ":Fail"). Failure reasons and counts are not sent.
#pragma once

#include <string>

#include "game/core/AnalyticsHelper.h"

class ConfigAnalyticsHelper : public AnalyticsHelper {
    PP_TYPE(ConfigAnalyticsHelper, AnalyticsHelper)
  public:
    void onLevelStepStarted(int levelIndex, int stepIndex) override;
    void onLevelStepFailed(int levelIndex, int stepIndex) override;
    void onLevelStepComplete(int levelIndex, int stepIndex) override;
    void onLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void onLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                         int specialLevelIndex) override;
    void onLevelFailed(int index, const std::string& reason, bool isSpecial,
                       const std::string& specialLevelPackName, int specialLevelIndex) override;
    void onLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void onLevelRestarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                          int specialLevelIndex) override;
    void onLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                  const std::string& specialLevelPackName, int specialLevelIndex) override;
};
