// Forwards level starts, completions and failures to the publisher's SDK through KestraneApiWrapper.
// Special levels are never reported. A start or completion waits one more frame and, when the SDK is not
// ready yet, is retried once 5 s later and then dropped; a failure is sent at once or not at all.
// Restarts are not reported.
#pragma once

#include <string>

#include "engine/task/task.h"
#include "game/core/AnalyticsHelper.h"

class KestraneHelper : public AnalyticsHelper {
    PP_TYPE(KestraneHelper, AnalyticsHelper)
  public:
    static constexpr float kRetryDelaySeconds = 5;

    void onLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void onLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                         int specialLevelIndex) override;
    void onLevelFailed(int index, const std::string& reason, bool isSpecial,
                       const std::string& specialLevelPackName, int specialLevelIndex) override;
    void onLevelRestarted(int, bool, const std::string&, int) override {}

    // The publisher's SDK reports that it is ready.
    static bool isKestraneReady();

  private:
    engine::Task doOnLevelStarted(int index, bool isSpecial, std::string specialLevelPackName,
                                  int specialLevelIndex, bool allowRetry);
    engine::Task doOnLevelComplete(int index, bool isSpecial, std::string specialLevelPackName,
                                   int specialLevelIndex, bool allowRetry);
};
