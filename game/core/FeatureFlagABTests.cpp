/*
 * Finds A/B test values and carries out their effects. getConfigValue falls through its sources
 * until one answers and records the result as the active test; the two setters act on the value 1
 * and ignore the rest. Haptics and user attributes run as tasks, since they wait for a later frame
 * or for a service to be ready.
 */
#include "game/core/FeatureFlagABTests.h"

#include <exception>

#include "engine/log/log.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/settings/settings.h"
#include "game/core/FeatureFlags.h"
#include "game/core/ForcedABConfig.h"
#include "game/core/GameServices.h"

FeatureFlags* FeatureFlagABTests::flags() const {
    if (FeatureFlags* own = _flags.get()) return own;
    return FeatureFlags::Instance();
}

int FeatureFlagABTests::convert(const std::string& value) {
    // Exactly one character is accepted, so "7" gives 7 while "8", "10", " 3" and the empty string
    // give -1.
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '7') return value[0] - '0';
    return -1;
}

int FeatureFlagABTests::getConfigValue(const std::string& key) {
    // Passing -1 as the default makes a missing key look like "no value". This answer is a number
    // already and does not go through convert, which limits the two text sources below.
    int result = engine::PublisherSdk::getConfigValue(key, -1);
    if (result == -1) {
        try {
            result =
                convert(engine::EventAnalytics::getRemoteConfigsValueAsString(key + kRemoteKeySuffix, ""));
            // Reached when the remote text is missing or is not a digit from 0 to 7. If the remote
            // read throws, this source is skipped and the result is -1.
            if (result == -1) result = convert(ForcedABConfig::getABConfig(key));
        } catch (const std::exception& e) {
            engine::Log::error("Error reading the A/B test value of " + key, this);
            engine::Log::exception(e, this);
            result = -1;
        }
    }
    // A key without a value leaves the fields alone, so they describe the last key that had one.
    if (result >= 0) {
        activeTestKey = key;
        activeTestValue = result;
        isTestActive = true;
    }
    return result;
}

void FeatureFlagABTests::setLevelStructureTest(int value) {
    if (value != 1) return;
    engine::EventAnalytics::setCustomDimension02("B");
    engine::Settings::instance().save();
}

void FeatureFlagABTests::setSztuczAbTest(int value) {
    if (value != 1) return;
    engine::EventAnalytics::setCustomDimension01("B");
    // For the value 1, flags() has to give a registry.
    FeatureFlags& registry = *engine::Handle<FeatureFlags>(flags());
    registry.fakeGame.setEnabled(true);
    registry.fakeGame.save(true);
}

engine::Task FeatureFlagABTests::doInitializeHaptics() {
    // The services are looked up after this wait, so they may be installed during the same frame
    // as the call.
    co_await engine::nextFrame();
    GameServices* services = GameServices::Instance();
    if (!services || services->isLowEndDevice()) co_return;
    services->selectHapticPreset(8);
}

void FeatureFlagABTests::setUserCustomDimension(std::string key, std::string value) {
    startTask(doSetUserCustomDimension(std::move(key), std::move(value)));
}

// The strings are taken by value because the task outlives the call that started it; references
// could dangle during the wait.
engine::Task FeatureFlagABTests::doSetUserCustomDimension(std::string key, std::string value) {
    while (!engine::MobileAnalytics::isInitialized())
        co_await engine::waitSeconds(1);
    engine::Log::info("Setting user custom dimension " + key + " = " + value, this);
    engine::MobileAnalytics::setUserAttribute(key, value);
}

PP_TYPE_IMPL(FeatureFlagABTests)
