/*
 * Plays scripted progress readings to a monitor and measures when its cut scene gives way to the
 * next one. A reading of 1 is not enough by itself: the monitor reads again to confirm, and a
 * lower value sends it back to watching. The provider counts its readings, so the tests can check
 * the number of confirmations as well as the time. build() has to come first in each test, as it
 * creates the scene, the provider and the monitor.
 */
#include "game/ravad/CutSceneCompletionMonitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

// Reads the listed values in turn, then the last one for ever; counts its readings.
class ScriptedProgress : public ProgressProvider {
    PP_TYPE_INLINE(ScriptedProgress, ProgressProvider)
  public:
    std::vector<float> values{1};
    int reads = 0;
    void initialize() override {}
    float getProgress() override {
        // The index stops at the last entry, which then repeats. The list must not be empty, or
        // size() - 1 would wrap round to a huge number and the read would leave the vector.
        const size_t i = std::min(size_t(reads), values.size() - 1);
        ++reads;
        return values[i];
    }
};

constexpr float kDt = 1.f / 100.f;

// A shown cut scene holding the monitor, and the hidden cut scene after it.
class CutSceneCompletionMonitorTest : public ::testing::Test {
  protected:
    void build(std::vector<float> values, float delay = 1.5f) {
        // Kept inactive until the provider, the delay and the next scene are set, so the monitor
        // does not start with half its fields.
        engine::GameObject* sceneObject = engine::GameObject::createInactive("Scene");
        scene = sceneObject->addComponent<CutScene>();
        provider = engine::GameObject::create("Requirement", &sceneObject->transform())
                       ->addComponent<ScriptedProgress>();
        provider->values = std::move(values);
        monitor = engine::GameObject::create("Monitor", &sceneObject->transform())
                      ->addComponent<CutSceneCompletionMonitor>();
        monitor->progressProvider = provider;
        monitor->delay = delay;
        scene->next = engine::GameObject::createInactive("Next")->addComponent<CutScene>();
        sceneObject->setActive(true);
    }
    bool advanced() const {
        // Both halves are needed: the old scene hidden and the next one shown.
        return !scene->gameObject().activeSelf() && scene->next->gameObject().activeSelf();
    }
    // Seconds of frames until the cut scene advanced; -1 when it has not within `limit` seconds.
    float secondsUntilAdvanced(float limit) {
        for (int i = 1; i * kDt <= limit; ++i) {
            engine.runFrames(1, kDt);
            if (advanced()) return i * kDt;
        }
        // Negative, so that a test can tell "never" from any real time by comparing with 0.
        return -1;
    }

    engine::LogCapture log;
    engine::Engine engine;
    CutScene* scene = nullptr;
    ScriptedProgress* provider = nullptr;
    CutSceneCompletionMonitor* monitor = nullptr;
};

TEST_F(CutSceneCompletionMonitorTest, SteadyRequirementAdvancesAfterOneConfirmation) {
    build({1});
    const float at = secondsUntilAdvanced(2);
    EXPECT_NEAR(at, 0.35f, 0.03f);
    EXPECT_EQ(provider->reads, 2) << "one reading and one confirmation";
    EXPECT_EQ(monitor->cutScene.get(), scene) << "found above the monitor";
}

TEST_F(CutSceneCompletionMonitorTest, SingleReadingAtOneDoesNotAdvance) {
    // The confirmation reads 0, and so does each later reading, so the scene must stay.
    build({1, 0});
    EXPECT_LT(secondsUntilAdvanced(2), 0);
    EXPECT_GT(provider->reads, 4) << "still watching";
}

TEST_F(CutSceneCompletionMonitorTest, FailedConfirmationGoesBackToWatching) {
    build({1, 0.5f, 1, 0.999'9999f});
    // The first round fails on 0.5 and the second succeeds on a value just below 1, so the time is
    // that of two full rounds, about 0.7 s.
    EXPECT_NEAR(secondsUntilAdvanced(2), 0.35f + 0.35f, 0.05f) << "a reading within a millionth counts";
}

TEST_F(CutSceneCompletionMonitorTest, DelayOf25ConfirmsTwice) {
    build({1}, 25);
    // One more confirmation than with the default delay, and about 0.1 s later: 0.45 against 0.35.
    EXPECT_NEAR(secondsUntilAdvanced(2), 0.45f, 0.04f);
    EXPECT_EQ(provider->reads, 3);
}

TEST_F(CutSceneCompletionMonitorTest, ConfirmationCountOfDelays) {
    build({0});
    const struct {
        float delay;
        int count;
    } cases[] = {{1.5f, 1},   {0, 1}, {-4, 1}, {10, 1}, {25, 2}, {std::numeric_limits<float>::quiet_NaN(), 1},
                 {1e30f, 360}};
    for (const auto& c : cases) {
        monitor->delay = c.delay;
        EXPECT_EQ(monitor->confirmationCount(), c.count) << c.delay;
    }
}

TEST_F(CutSceneCompletionMonitorTest, DisabledMonitorStopsWatching) {
    build({0});
    engine.runFrames(10, kDt);
    monitor->setEnabled(false);
    engine.runFrames(60, kDt);
    // The provider has been read before, but its index is capped at the only entry, so each
    // reading from here on gives 1. A monitor that was still watching would advance.
    provider->values = {1};
    monitor->setEnabled(true);
    EXPECT_LT(secondsUntilAdvanced(1.5f), 0) << "not restarted by enabling";
}

}  // namespace
