// A fresh engine, and with it fresh service stand-ins (they belong to the engine), and a temporary data
// folder for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/engine.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"
#include "engine/settings/data_folder.h"
#include "tests/support/test_folder.h"

namespace engine {

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = testsupport::testTempPath("pp-services");
        std::filesystem::remove_all(folder_);
        setDataFolder(folder_);
    }
    void TearDown() override {
        setDataFolder({});
        std::filesystem::remove_all(folder_);
    }
    // Steps frames of dt (exact in binary, so times add up without drift) for `seconds`.
    void runSeconds(float seconds, float dt = 0.125f) { engine.runSeconds(seconds, dt); }

    Engine engine;
    std::filesystem::path folder_;
};

}  // namespace engine
