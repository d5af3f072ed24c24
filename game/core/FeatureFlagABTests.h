// The feature flag registry's companion for A/B test values and analytics custom dimensions, added to the
// registry's object when remote configuration is prepared.
//
// getConfigValue(key) asks, in order, the publisher's SDK, the event analytics service's remote value for
// key + kRemoteKeySuffix, and the forced configuration of the developer console; the first answer from 0
// to 7 wins and makes the test active. -1 means no value.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class FeatureFlags;

class FeatureFlagABTests : public engine::Behaviour {
    PP_TYPE(FeatureFlagABTests, engine::Behaviour)
  public:
    static constexpr const char* kRemoteKeySuffix = "AB";

    bool isTestActive = false;
    std::string activeTestKey;
    int activeTestValue = 0;
    engine::Handle<FeatureFlags> _flags;

    // _flags, or the running registry when it is not set.
    FeatureFlags* flags() const;

    int getConfigValue(const std::string& key);
    // For 1: custom dimension 2 becomes "B" and the settings go to disk.
    void setLevelStructureTest(int value);
    // For 1: custom dimension 1 becomes "B" and fakeGame is turned on and saved to disk.
    void setSztuczAbTest(int value);
    // One frame later, unless the device is a low-end haptics device, selects haptic preset 8 and loads it
    // (through GameServices; nothing while none are installed).
    engine::Task doInitializeHaptics();
    // Sets the user attribute on the second analytics service once it has finished initialising (checked
    // every second).
    void setUserCustomDimension(std::string key, std::string value);
    void configureABTests() {}

    // "0" to "7" give 0 to 7; anything else gives -1.
    static int convert(const std::string& value);

  private:
    engine::Task doSetUserCustomDimension(std::string key, std::string value);
};
