// Forwards level starts, completions and failures to the second analytics service as progression events
// (environment "Levels" and the level index as stage; for a special level the pack name and its own
// index), and level step starts and completions with environment "Level<L>" and stage "Step<S>". Step
// failures, skips, restarts and excessive failures are not sent.
#pragma once

#include <string>

#include "game/core/AnalyticsHelper.h"

class ProgressionAnalyticsHelper : public AnalyticsHelper {
    PP_TYPE(ProgressionAnalyticsHelper, AnalyticsHelper)
  public:
    void onLevelStepStarted(int levelIndex, int stepIndex) override;
    void onLevelStepFailed(int, int) override {}
    void onLevelStepComplete(int levelIndex, int stepIndex) override;
    void onLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void onLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                         int specialLevelIndex) override;
    void onLevelFailed(int index, const std::string& reason, bool isSpecial,
                       const std::string& specialLevelPackName, int specialLevelIndex) override;
    void onLevelSkipped(int, bool, const std::string&, int) override {}
    void onLevelRestarted(int, bool, const std::string&, int) override {}
    void onLevelExcessiveFailures(int, int, bool, const std::string&, int) override {}
};
