// The one reset of the outside world for tests that run the game's services on an engine of their own.
//
// The engine's stand-ins (publisher SDK, analytics, service record and clock, haptics, the sound
// listener, localization, tweens, loaded resources) belong to that engine and start clean with it, so
// they need no reset. Call this once the test's engine exists (a fixture's constructor body runs after
// its members are made) and again at the end, for what stays process-wide or must differ in tests:
// the log switch, the app's settings (version, opened links), and the service record's file, which
// tests keep off so that no run writes into the data folder.
#pragma once

#include "engine/app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"

namespace testsupport {

inline void resetServiceStandIns() {
    engine::Log::setEnabled(true);
    engine::Application::reset();
    engine::ServiceLog::setFileEnabled(false);
}

// Also starts the current engine's stand-ins over: for a test that runs several cases on one engine.
inline void restartServiceStandIns() {
    engine::PublisherSdk::reset();
    engine::EventAnalytics::reset();
    engine::MobileAnalytics::reset();
    engine::ServiceClock::reset();
    engine::ServiceLog::reset();
    engine::Haptics::reset();
    engine::AudioListener::reset();
    resetServiceStandIns();
}

}  // namespace testsupport
