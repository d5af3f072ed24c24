#include "game/core/GameLoader.h"

#include "engine/scene/engine.h"
#include "engine/scene/handle.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/time/time.h"

namespace Common {

void GameLoader::describe(engine::TypeBuilder<GameLoader>& t) {
    t.field("minimumDelay", &GameLoader::minimumDelay)
        .field("gameSceneName", &GameLoader::gameSceneName)
        .operation("OnReady", &GameLoader::onReady)
        .operation("StartGame", &GameLoader::startGame);
}

void GameLoader::awake() {
    const engine::Handle<GameLoader> self(this);
    engine::PublisherSdk::addReadyListener([self] {
        if (GameLoader* loader = self.get()) loader->onKestraneReady();
    });
    engine::PublisherSdk::initialize();
    engine::dontDestroyOnLoad(&gameObject());
    engine::MobileAnalytics::initialize();
}

void GameLoader::onKestraneReady() {
    startTask(doInitialize());
}

void GameLoader::onReady() {
    startTask(doInitialize());
}

engine::Task GameLoader::doInitialize() {
    const float began = engine::Time::unscaledTime();
    for (int poll = 0; poll < kMaxReadyPolls && !isGaReady(); ++poll)
        co_await engine::nextFrame();
    const float remaining = minimumDelay - (engine::Time::unscaledTime() - began);
    if (remaining > 0 && remaining < kMaximumWaitedDelay) co_await engine::waitSecondsRealtime(remaining);
    co_await engine::nextFrame();
    if (!gameLoaded) {
        invoke("StartGame", kStartGameDelay);
        gameLoaded = true;
    }
}

void GameLoader::startGame() {
    engine::Engine::current().scenes().loadScene(familyScene_.empty() ? gameSceneName : familyScene_);
}

}  // namespace Common

PP_REGISTER_TYPE(Common::GameLoader)
