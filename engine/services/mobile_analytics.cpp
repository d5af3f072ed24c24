/*
 * Simulates a second analytics service: its tracking calls go to the ServiceLog, and user
 * attributes are also kept for reading back. initialize() schedules a callback with no delay on
 * the ServiceClock, which marks the service initialised and fires the finished event. The state is
 * held per engine and reached through state().
 */
#include "engine/services/mobile_analytics.h"

#include "engine/scene/engine_state.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"

namespace engine {
namespace {

constexpr const char* Service = "MobileAnalytics";

// started blocks a second initialize() at once; initialized follows only when the scheduled
// callback has run.
struct MobileState {
    bool started = false;
    bool initialized = false;
    std::map<std::string, std::string> attributes;
    Event<> finished;
};

MobileState& state() {
    return engineState<MobileState>();
}

}  // namespace

const char* progressionTypeName(ProgressionType type) {
    switch (type) {
        case ProgressionType::Started:
            return "Started";
        case ProgressionType::Completed:
            return "Completed";
        case ProgressionType::Failed:
            return "Failed";
    }
    return "Unknown";
}

void MobileAnalytics::initialize() {
    ServiceLog::record(Service, "initialize");
    if (state().started) return;
    state().started = true;
    ServiceClock::schedule(Service, 0, [] {
        // The flag is set before the event is invoked, so listeners already see isInitialized() as
        // true.
        state().initialized = true;
        ServiceLog::record(Service, "initializationFinished");
        state().finished.invoke();
    });
}

bool MobileAnalytics::isInitialized() {
    return state().initialized;
}
Event<>& MobileAnalytics::initializationFinished() {
    return state().finished;
}

void MobileAnalytics::setUserAttribute(const std::string& key, const std::string& value) {
    ServiceLog::record(Service, "setUserAttribute", {key, value});
    // The last value for a key wins in the map, while the log keeps an entry for each call.
    state().attributes[key] = value;
}
const std::map<std::string, std::string>& MobileAnalytics::userAttributes() {
    // This is the live map, not a copy: later setUserAttribute() calls show through the reference.
    return state().attributes;
}

void MobileAnalytics::trackProgressionEvent(ProgressionType type, const std::string& environment,
                                            const std::string& stage) {
    ServiceLog::record(Service, "trackProgressionEvent", {progressionTypeName(type), environment, stage});
}
void MobileAnalytics::trackProgressionEvent(ProgressionType type, const std::string& environment,
                                            const std::string& stage, int score) {
    ServiceLog::record(Service, "trackProgressionEvent",
                       {progressionTypeName(type), environment, stage, std::to_string(score)});
}

void MobileAnalytics::reset() {
    // Cancelled before the state is replaced, since a leftover callback would mark the new state
    // initialised.
    ServiceClock::cancel(Service);
    state() = MobileState();
}

}  // namespace engine
