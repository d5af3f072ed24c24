/*
 * Translates level and step callbacks into progression events, each with a type, an environment
 * and a stage. The public methods choose the type, and two local helpers build the names. No state
 * is kept, so a start is not matched with its completion or failure, and a repeated callback sends
 * a repeated event.
 */
#include "game/services/ProgressionAnalyticsHelper.h"

#include "engine/services/mobile_analytics.h"

namespace {

using engine::MobileAnalytics;
using engine::ProgressionType;

// Only one pair of arguments is used per call. An ordinary level with index 12 gives "Levels" and
// "12"; a special one from pack "Winter" with special index 3 gives "Winter" and "3".
void trackLevel(ProgressionType type, int index, bool isSpecial, const std::string& pack,
                int specialLevelIndex) {
    if (isSpecial)
        MobileAnalytics::trackProgressionEvent(type, pack, std::to_string(specialLevelIndex));
    else
        MobileAnalytics::trackProgressionEvent(type, "Levels", std::to_string(index));
}

// Indices go out unshifted: level 4, step 0 becomes "Level4" and "Step0".
void trackStep(ProgressionType type, int levelIndex, int stepIndex) {
    MobileAnalytics::trackProgressionEvent(type, "Level" + std::to_string(levelIndex),
                                           "Step" + std::to_string(stepIndex));
}

}  // namespace

void ProgressionAnalyticsHelper::onLevelStepStarted(int levelIndex, int stepIndex) {
    trackStep(ProgressionType::Started, levelIndex, stepIndex);
}

void ProgressionAnalyticsHelper::onLevelStepComplete(int levelIndex, int stepIndex) {
    trackStep(ProgressionType::Completed, levelIndex, stepIndex);
}

void ProgressionAnalyticsHelper::onLevelStarted(int index, bool isSpecial,
                                                const std::string& specialLevelPackName,
                                                int specialLevelIndex) {
    trackLevel(ProgressionType::Started, index, isSpecial, specialLevelPackName, specialLevelIndex);
}

void ProgressionAnalyticsHelper::onLevelComplete(int index, bool isSpecial,
                                                 const std::string& specialLevelPackName,
                                                 int specialLevelIndex) {
    trackLevel(ProgressionType::Completed, index, isSpecial, specialLevelPackName, specialLevelIndex);
}

// The unnamed argument is the failure reason; it is left out of the event.
void ProgressionAnalyticsHelper::onLevelFailed(int index, const std::string&, bool isSpecial,
                                               const std::string& specialLevelPackName,
                                               int specialLevelIndex) {
    trackLevel(ProgressionType::Failed, index, isSpecial, specialLevelPackName, specialLevelIndex);
}

PP_TYPE_IMPL(ProgressionAnalyticsHelper)
