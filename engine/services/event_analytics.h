// Stand-in for the event analytics service: progression, design and error events, custom dimensions,
// remote configuration texts (ready a moment after initialisation) and A/B test ids. Every call is
// recorded in the ServiceLog under "EventAnalytics" with its arguments; nothing leaves the machine.
// Remote values and A/B ids are what a test or the app's command line set on the simulated server.
// The state belongs to the current engine: a new engine starts with a service not yet initialised.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/scene/event.h"

namespace engine {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
const char* progressionStatusName(ProgressionStatus status);
const char* errorSeverityName(ErrorSeverity severity);

class EventAnalyticsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class EventAnalytics {
  public:
    // Remote configuration becomes ready `remoteConfigDelay` seconds later (0: the next frame).
    static void initialize();
    static bool isInitialized();
    static bool isRemoteConfigsReady();
    // Fires once, when the remote configuration arrives.
    static Event<>& remoteConfigsReady();
    // The remote text for key, or defaultValue when there is none or it has not arrived yet. Throws
    // EventAnalyticsError while setRemoteConfigFailure(true) is in force.
    static std::string getRemoteConfigsValueAsString(const std::string& key,
                                                     const std::string& defaultValue = "");

    static void setCustomDimension01(const std::string& value);
    static void setCustomDimension02(const std::string& value);
    static void setCustomDimension03(const std::string& value);
    static const std::string& customDimension(int index);  // 1..3; empty otherwise

    static void addProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02 = "",
                                    const std::string& progression03 = "");
    static void addProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02, const std::string& progression03,
                                    int score);
    static void addDesignEvent(const std::string& eventId);
    static void addDesignEvent(const std::string& eventId, float value);
    static void addErrorEvent(ErrorSeverity severity, const std::string& message);

    static std::string getABTestingId();
    static std::string getABTestingVariantId();

    // The simulated server.
    static void setRemoteConfigValue(const std::string& key, const std::string& value);
    static void setRemoteConfigDelay(float seconds);
    static void setRemoteConfigFailure(bool fails);
    static void setABTesting(const std::string& id, const std::string& variantId);

    static void reset();
};

}  // namespace engine
