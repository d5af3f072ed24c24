// Forwards level events to the event analytics service: starts, completions and failures as progression
// events (design events "PackStart" / "PackDone" / "PackFail" + pack + index for special levels), skips,
// restarts and excessive failures as error events, and level steps as design events
// "Level<L>:Step<S>:Start" (":Complete", ":Fail"). Failure reasons and counts are not sent.
#pragma once

#include <string>

#include "game/services/AnalyticsHelper.h"

class ConfigAnalyticsHelper : public AnalyticsHelper {
    PP_TYPE(ConfigAnalyticsHelper, AnalyticsHelper)
  public:
    void OnLevelStepStarted(int levelIndex, int stepIndex) override;
    void OnLevelStepFailed(int levelIndex, int stepIndex) override;
    void OnLevelStepComplete(int levelIndex, int stepIndex) override;
    void OnLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void OnLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                         int specialLevelIndex) override;
    void OnLevelFailed(int index, const std::string& reason, bool isSpecial,
                       const std::string& specialLevelPackName, int specialLevelIndex) override;
    void OnLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void OnLevelRestarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                          int specialLevelIndex) override;
    void OnLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                  const std::string& specialLevelPackName, int specialLevelIndex) override;
};
