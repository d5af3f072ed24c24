// A headless game start for the feature flag tests: a fresh settings store, a running engine, the outside
// service stand-ins and the app at their defaults, the service record kept off the disk.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"
#include "game/core/FeatureFlags.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace gametest {

class FeatureFlagsFixture : public ::testing::Test {
  protected:
    static constexpr const char* kDefaults = "tests/feature_flags/defaults";

    FeatureFlagsFixture() { testsupport::resetServiceStandIns(); }
    ~FeatureFlagsFixture() override { testsupport::resetServiceStandIns(); }

    // Starts the registry as the game scene does, with the version set on the app and the defaults at
    // `defaultsPath` (none when empty).
    FeatureFlags* startRegistry(const std::string& version = "1.3",
                                const std::string& defaultsPath = kDefaults) {
        engine::Application::setVersion(version);
        engine::GameObject* object = engine::GameObject::createInactive("FeatureFlags");
        auto* flags = object->addComponent<FeatureFlags>();
        flags->defaults = defaultsPath.empty() ? engine::AssetRef<FeatureFlagDefaults>()
                                               : engine::AssetRef<FeatureFlagDefaults>(defaultsPath);
        object->setActive(true);
        return flags;
    }

    // Ends the run: the registry goes and the settings store is opened again from its file.
    void quitGame() {
        if (FeatureFlags* flags = FeatureFlags::Instance()) engine::destroy(&flags->gameObject());
        engine.step(1.f / 60);
        settings.reopen();
        log.clear();
    }

    engine::LogCapture log;
    TempSettings settings;
    engine::Engine engine;
};

}  // namespace gametest
