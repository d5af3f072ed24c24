/*
 * Turns the loaded level's events into reports for LevelEventReporter, and sets the user's
 * dimension on the two analytics services. The failure methods both go through report, which asks
 * shouldAvoidSending before each send. Level, stored index and failure count are read from the
 * owner at the time of the call, so a report must be made before the manager moves on to another
 * level.
 */
#include "game/core/LevelAnalytics.h"

#include <exception>

#include "engine/log/log.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelStructureManager.h"
#include "game/core/LevelStructureProvider.h"
#include "game/core/ReplayedLevel.h"

// Without a loaded level the answer is false, so the event still goes out, with isSpecial false
// and specialLevelIndex 0.
bool LevelAnalytics::shouldAvoidSending() const {
    try {
        Level* loaded = owner_.level.get();
        if (!loaded) return false;
        if (loaded->shouldAvoidSendingAnalytics()) return true;
        if (LevelDefinition* definition = loaded->levelDefinition.get())
            if (LevelStructureProvider* provider = definition->structureProvider.get())
                if (!provider->sendAnalytics) return true;
        LevelStructureManager* structure = owner_.levelStructure.get();
        if (loaded->getComponent<ReplayedLevel>() ||
            (structure && structure->wasLevelIndexDecrementedSinceLastIncrement)) {
            engine::Log::info("Avoid sending start analytics for replayed level", &owner_);
            return true;
        }
        return false;
    } catch (const std::exception& e) {
        engine::Log::exception(e, &owner_);
        return false;
    }
}

void LevelAnalytics::report(LevelEvent event, const std::string& reason, int count) const {
    if (shouldAvoidSending()) return;
    Level* loaded = owner_.level.get();
    LevelEventReport report;
    report.event = event;
    report.index = owner_.getLevelIndex();
    report.isSpecial = loaded ? loaded->isSpecialLevel : false;
    report.specialLevelIndex = loaded ? loaded->levelIndex : 0;
    report.reason = reason;
    // count fills only the field that fits the event; the other one keeps the report's default.
    if (event == LevelEvent::ExcessiveFailures)
        report.failures = count;
    else
        report.stepIndex = count;
    LevelEventReporter::report(report, owner_.analyticsHelpers, &owner_);
}

void LevelAnalytics::reportFailure(const std::string& reason) const {
    report(LevelEvent::Failed, reason);
    // The counter is only read here, so it must already include this failure: at 2 just Failed is
    // sent, at 3 ExcessiveFailures follows with failures = 3.
    if (owner_.numberOfLevelFailsInARow > 2) reportExcessiveFailures();
}

void LevelAnalytics::reportExcessiveFailures() const {
    report(LevelEvent::ExcessiveFailures, "", owner_.numberOfLevelFailsInARow);
}

// The strings are taken by value because the coroutine outlives the call and still needs them
// after its waits.
engine::Task LevelAnalytics::setCustomDimension(std::string key, std::string value,
                                                std::string gaCustomDimension02) {
    // Polls twice a second with no time limit, so a service that never becomes ready keeps the
    // task waiting.
    while (!engine::EventAnalytics::isRemoteConfigsReady())
        co_await engine::waitSeconds(0.5f);
    engine::EventAnalytics::setCustomDimension01(gaCustomDimension02);
    while (!engine::MobileAnalytics::isInitialized())
        co_await engine::waitSeconds(0.5f);
    engine::Log::info("Setting user attribute " + key + ": " + value);
    engine::MobileAnalytics::setUserAttribute(key, value);
}

engine::Task LevelAnalytics::setDimension(int) {
    co_await engine::waitSeconds(1);
}
