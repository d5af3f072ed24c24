// Forwards level starts, completions and failures to the second analytics service as progression events
// (environment "Levels" and the level index as stage; for a special level the pack name and its own
// index), and level step starts and completions with environment "Level<L>" and stage "Step<S>". Step
// failures, skips, restarts and excessive failures are not sent.
#pragma once

#include <string>

#include "game/services/AnalyticsHelper.h"

class ProgressionAnalyticsHelper : public AnalyticsHelper {
    PP_TYPE(ProgressionAnalyticsHelper, AnalyticsHelper)
  public:
    void OnLevelStepStarted(int levelIndex, int stepIndex) override;
    void OnLevelStepFailed(int, int) override {}
    void OnLevelStepComplete(int levelIndex, int stepIndex) override;
    void OnLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void OnLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                         int specialLevelIndex) override;
    void OnLevelFailed(int index, const std::string& reason, bool isSpecial,
                       const std::string& specialLevelPackName, int specialLevelIndex) override;
    void OnLevelSkipped(int, bool, const std::string&, int) override {}
    void OnLevelRestarted(int, bool, const std::string&, int) override {}
    void OnLevelExcessiveFailures(int, int, bool, const std::string&, int) override {}
};
