/*
 * Simulates an analytics service by writing its calls to the ServiceLog and answering reads from
 * values set beforehand. The data sits in one state object per engine, which the static methods
 * look up through state(). initialize() schedules a callback on the ServiceClock that marks the
 * remote values ready and fires the event; until then reads give the caller's default. Event calls
 * are only logged, while custom dimensions are also kept so they can be read back. Status queries
 * and the setters of the simulated server leave no log entry.
 */
#include "engine/services/event_analytics.h"

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/engine_state.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"

namespace engine {
namespace {

constexpr const char* Service = "EventAnalytics";

// initialized turns true inside initialize(), ready only when the scheduled callback runs, so
// between the two the service is initialised but still answers with defaults.
struct AnalyticsState {
    bool initialized = false;
    bool ready = false;
    bool failReads = false;
    float remoteDelay = 0;
    std::map<std::string, std::string> remote;
    std::string dimensions[3];
    std::string abId, abVariant;
    Event<> readyEvent;
};

AnalyticsState& state() {
    return engineState<AnalyticsState>();
}

}  // namespace

const char* progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Undefined:
            return "Undefined";
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Unknown";
}

const char* errorSeverityName(ErrorSeverity severity) {
    switch (severity) {
        case ErrorSeverity::Undefined:
            return "Undefined";
        case ErrorSeverity::Debug:
            return "Debug";
        case ErrorSeverity::Info:
            return "Info";
        case ErrorSeverity::Warning:
            return "Warning";
        case ErrorSeverity::Error:
            return "Error";
        case ErrorSeverity::Critical:
            return "Critical";
    }
    return "Unknown";
}

void EventAnalytics::initialize() {
    // Logged ahead of the early return, so repeated calls show up in the log although only the
    // first has an effect.
    ServiceLog::record(Service, "initialize");
    AnalyticsState& s = state();
    if (s.initialized) return;
    s.initialized = true;
    // The delay is read here once; a setRemoteConfigDelay() after initialisation does not move a
    // callback already scheduled. The callback looks the state up again when it runs instead of
    // holding the reference s.
    ServiceClock::schedule(Service, s.remoteDelay, [] {
        // Set before the event is invoked, so a listener that reads a remote value gets the
        // configured text and not its default.
        state().ready = true;
        ServiceLog::record(Service, "remoteConfigsReady");
        state().readyEvent.invoke();
    });
}

bool EventAnalytics::isInitialized() {
    return state().initialized;
}
bool EventAnalytics::isRemoteConfigsReady() {
    return state().ready;
}
Event<>& EventAnalytics::remoteConfigsReady() {
    return state().readyEvent;
}

std::string EventAnalytics::getRemoteConfigsValueAsString(const std::string& key,
                                                          const std::string& defaultValue) {
    ServiceLog::record(Service, "getRemoteConfigsValueAsString", {key, defaultValue});
    const AnalyticsState& s = state();
    // The failure switch is tested before readiness, so while it is on a read throws even if the
    // configuration has not arrived. The call has been logged by then.
    if (s.failReads) throw EventAnalyticsError("EventAnalytics: remote configuration unavailable");
    if (!s.ready) return defaultValue;
    auto it = s.remote.find(key);
    // A key stored with an empty text returns that empty text; the default is only for keys that
    // are absent.
    return it == s.remote.end() ? defaultValue : it->second;
}

void EventAnalytics::setCustomDimension01(const std::string& value) {
    ServiceLog::record(Service, "setCustomDimension01", {value});
    state().dimensions[0] = value;
}
void EventAnalytics::setCustomDimension02(const std::string& value) {
    ServiceLog::record(Service, "setCustomDimension02", {value});
    state().dimensions[1] = value;
}
void EventAnalytics::setCustomDimension03(const std::string& value) {
    ServiceLog::record(Service, "setCustomDimension03", {value});
    state().dimensions[2] = value;
}
const std::string& EventAnalytics::customDimension(int index) {
    // The method returns a reference, so the out-of-range answer needs an object that outlives the
    // call.
    static const std::string none;
    // Dimensions are numbered from 1 and the array from 0: index 3 reads dimensions[2], while 0
    // and 4 give the empty text.
    return index >= 1 && index <= 3 ? state().dimensions[index - 1] : none;
}

void EventAnalytics::addProgressionEvent(ProgressionStatus status, const std::string& p1,
                                         const std::string& p2, const std::string& p3) {
    ServiceLog::record(Service, "addProgressionEvent", {progressionStatusName(status), p1, p2, p3});
}
void EventAnalytics::addProgressionEvent(ProgressionStatus status, const std::string& p1,
                                         const std::string& p2, const std::string& p3, int score) {
    ServiceLog::record(Service, "addProgressionEvent",
                       {progressionStatusName(status), p1, p2, p3, std::to_string(score)});
}
void EventAnalytics::addDesignEvent(const std::string& eventId) {
    ServiceLog::record(Service, "addDesignEvent", {eventId});
}
void EventAnalytics::addDesignEvent(const std::string& eventId, float value) {
    ServiceLog::record(Service, "addDesignEvent", {eventId, invariant(value)});
}
void EventAnalytics::addErrorEvent(ErrorSeverity severity, const std::string& message) {
    ServiceLog::record(Service, "addErrorEvent", {errorSeverityName(severity), message});
}

std::string EventAnalytics::getABTestingId() {
    ServiceLog::record(Service, "getABTestingId");
    return state().abId;
}
std::string EventAnalytics::getABTestingVariantId() {
    ServiceLog::record(Service, "getABTestingVariantId");
    return state().abVariant;
}

void EventAnalytics::setRemoteConfigValue(const std::string& key, const std::string& value) {
    // Overwrites an earlier value for the key. Reads go straight to this map, so a change made
    // after the configuration is ready is seen by the next read.
    state().remote[key] = value;
}
void EventAnalytics::setRemoteConfigDelay(float seconds) {
    state().remoteDelay = seconds;
}
void EventAnalytics::setRemoteConfigFailure(bool fails) {
    state().failReads = fails;
}
void EventAnalytics::setABTesting(const std::string& id, const std::string& variantId) {
    state().abId = id;
    state().abVariant = variantId;
}

void EventAnalytics::reset() {
    // Pending callbacks go first: one left behind would find the fresh state and mark it ready
    // without an initialize().
    ServiceClock::cancel(Service);
    // Everything goes back to its default, including the remote values, the delay, the failure
    // switch and the A/B ids, so a test must set these again after a reset.
    state() = AnalyticsState();
}

}  // namespace engine
