/*
 * Turns level callbacks into log lines and EventAnalytics calls. Starts, completions and failures
 * go through sendProgression, which picks the event kind; step callbacks share stepEvent; skips,
 * restarts and excessive failures build their error message in place. The code here keeps no
 * state, so it does not check the order of the callbacks. Special levels are reported by pack name
 * and their own index, while the log lines carry the general index.
 */
#include "game/services/ConfigAnalyticsHelper.h"

#include "engine/log/log.h"
#include "engine/services/event_analytics.h"

namespace {

using engine::ErrorSeverity;
using engine::EventAnalytics;
using engine::ProgressionStatus;

std::string text(int n) {
    return std::to_string(n);
}

// Colons separate the parts: level 3, step 2 and "Start" give "Level3:Step2:Start". Indices are
// written as passed, without an offset or padding.
std::string stepEvent(int levelIndex, int stepIndex, const char* status) {
    return "Level" + text(levelIndex) + ":Step" + text(stepIndex) + ":" + status;
}

// `status` is used only for ordinary levels and `packWord` only for special ones, so both must
// describe the same outcome. The parts of a special event are joined without separators:
// "PackStart", pack "Winter" and index 4 give "PackStartWinter4", whereas ordinary level 12 sends
// its status with "12".
void sendProgression(ProgressionStatus status, const char* logWord, const char* packWord, int index,
                     bool isSpecial, const std::string& pack, int specialLevelIndex) {
    engine::Log::info(std::string("[ANALYTICS] Qela: Level ") + logWord + " " + text(index));
    if (isSpecial)
        EventAnalytics::addDesignEvent(packWord + pack + text(specialLevelIndex));
    else
        EventAnalytics::addProgressionEvent(status, text(index));
}

}  // namespace

void ConfigAnalyticsHelper::onLevelStepStarted(int levelIndex, int stepIndex) {
    EventAnalytics::addDesignEvent(stepEvent(levelIndex, stepIndex, "Start"));
}

void ConfigAnalyticsHelper::onLevelStepFailed(int levelIndex, int stepIndex) {
    EventAnalytics::addDesignEvent(stepEvent(levelIndex, stepIndex, "Fail"));
}

void ConfigAnalyticsHelper::onLevelStepComplete(int levelIndex, int stepIndex) {
    EventAnalytics::addDesignEvent(stepEvent(levelIndex, stepIndex, "Complete"));
}

void ConfigAnalyticsHelper::onLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                                           int specialLevelIndex) {
    sendProgression(ProgressionStatus::Start, "Start", "PackStart", index, isSpecial, specialLevelPackName,
                    specialLevelIndex);
}

void ConfigAnalyticsHelper::onLevelComplete(int index, bool isSpecial,
                                            const std::string& specialLevelPackName, int specialLevelIndex) {
    sendProgression(ProgressionStatus::Complete, "Complete", "PackDone", index, isSpecial,
                    specialLevelPackName, specialLevelIndex);
}

void ConfigAnalyticsHelper::onLevelFailed(int index, const std::string&, bool isSpecial,
                                          const std::string& specialLevelPackName, int specialLevelIndex) {
    sendProgression(ProgressionStatus::Fail, "Failed", "PackFail", index, isSpecial, specialLevelPackName,
                    specialLevelIndex);
}

void ConfigAnalyticsHelper::onLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                                           int specialLevelIndex) {
    engine::Log::info("[ANALYTICS] Qela: Level Skipped " + text(index));
    // A special level gives "Skipped Winter4" and ordinary level 12 gives "Level Skipped 12"; no
    // space is added between pack and index.
    EventAnalytics::addErrorEvent(ErrorSeverity::Warning,
                                  isSpecial ? "Skipped " + specialLevelPackName + text(specialLevelIndex)
                                            : "Level Skipped " + text(index));
}

void ConfigAnalyticsHelper::onLevelRestarted(int index, bool isSpecial,
                                             const std::string& specialLevelPackName, int specialLevelIndex) {
    engine::Log::info("[ANALYTICS] Qela: Level Restart " + text(index));
    // Sent with Info severity, unlike the Warning used for skips and excessive failures.
    EventAnalytics::addErrorEvent(ErrorSeverity::Info,
                                  isSpecial ? "Restart " + specialLevelPackName + text(specialLevelIndex)
                                            : "Level Restart " + text(index));
}

void ConfigAnalyticsHelper::onLevelExcessiveFailures(int index, int, bool isSpecial,
                                                     const std::string& specialLevelPackName,
                                                     int specialLevelIndex) {
    // Unlike the skip and restart callbacks, this one writes no log line.
    EventAnalytics::addErrorEvent(
        ErrorSeverity::Warning, isSpecial ? "Excessive Fail " + specialLevelPackName + text(specialLevelIndex)
                                          : "Excessive Failures " + text(index));
}

PP_TYPE_IMPL(ConfigAnalyticsHelper)
