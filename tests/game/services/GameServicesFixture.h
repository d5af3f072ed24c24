// A headless game for the service tests: a fresh engine stepped at 1/64 s, a temporary settings store,
// captured log lines, the recording stand-ins of the haptics package and the outside services, and a
// game-manager object that also carries the feature-flag registry (every flag off until a test sets it).
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/services/HapticBasedOnProgress.h"
#include "game/services/HapticStorage.h"
#include "game/services/HapticsConstants.h"
#include "game/services/KestraneApiWrapper.h"
#include "game/services/VibrationManager.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace gametest {

class GameServicesTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.f / 64.f;

    GameServicesTest() { resetServices(); }
    ~GameServicesTest() override { resetServices(); }

    void SetUp() override {
        gameObject = engine::GameObject::create("GameManager");
        flags = gameObject->addComponent<FeatureFlags>();
        for (FeatureValue* value : flags->flags)
            if (auto* flag = dynamic_cast<FeatureFlag*>(value)) flag->setEnabled(false);
        manager = gameObject->addComponent<GameManager>();
        manager->loadLevelOnStart = false;  // tests load their own levels
    }

    static void resetServices() {
        testsupport::resetServiceStandIns();
        VibrationManager::reset();
        HapticStorage::destroyInstance();
        HapticsConstants::reset();
        HapticBasedOnProgress::lastTimestamp = 0;
        KestraneApiWrapper::avoidIssuingStartEventNextTime = false;
    }

    void step(int frames = 1) { engine.runFrames(frames, kDt); }
    void runSeconds(float seconds) { engine.runSeconds(seconds, kDt); }

    // Haptics calls as texts ("Preset(LightImpact)").
    static std::vector<std::string> hapticTexts() {
        std::vector<std::string> out;
        for (const auto& call : engine::Haptics::calls())
            out.push_back(call.text());
        return out;
    }

    engine::LogCapture log;
    TempSettings settings;
    engine::Engine engine;
    engine::GameObject* gameObject = nullptr;
    FeatureFlags* flags = nullptr;
    GameManager* manager = nullptr;
};

}  // namespace gametest
