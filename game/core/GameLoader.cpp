/*
 * Starts the services, holds the start-up scene for a minimum time and then loads the game scene.
 * Either ready signal starts doInitialize(), which schedules startGame() once; a successful load
 * request is followed by a check that the scene has a game manager.
 */
#include "game/core/GameLoader.h"

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"

namespace Common {

void GameLoader::describe(engine::TypeBuilder<GameLoader>& t) {
    t.field("minimumDelay", &GameLoader::minimumDelay)
        .field("gameSceneName", &GameLoader::gameSceneName)
        .operation("OnReady", &GameLoader::onReady)
        .operation("StartGame", &GameLoader::startGame);
}

void GameLoader::awake() {
    // The listener may be called after this loader is gone, so it holds a handle instead of this.
    const engine::Handle<GameLoader> self(this);
    engine::PublisherSdk::addReadyListener([self] {
        if (GameLoader* loader = self.get()) loader->onKestraneReady();
    });
    // Comes after the listener is added, so a ready signal raised during initialization is not
    // missed.
    engine::PublisherSdk::initialize();
    // The check after the load runs as a task of this object, which therefore has to outlive its
    // scene.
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
    // The poll count is bounded, so analytics that never become ready delay the game but do not
    // block it.
    for (int poll = 0; poll < kMaxReadyPolls && !isGaReady(); ++poll)
        co_await engine::nextFrame();
    // Polling counts towards the minimum: with a delay of 2 and 0.5 seconds spent polling, 1.5
    // remain. A remainder of kMaximumWaitedDelay or more is skipped, not shortened.
    const float remaining = minimumDelay - (engine::Time::unscaledTime() - began);
    if (remaining > 0 && remaining < kMaximumWaitedDelay) co_await engine::waitSecondsRealtime(remaining);
    co_await engine::nextFrame();
    // Several of these tasks may be running; nothing suspends between this test and setting the
    // flag, so only the first schedules the start.
    if (!gameLoaded) {
        // The text must match the operation name given in describe().
        invoke("StartGame", kStartGameDelay);
        gameLoaded = true;
    }
}

void GameLoader::startGame() {
    const std::string scene = familyScene_.empty() ? gameSceneName : familyScene_;
    if (engine::Engine::current().scenes().loadScene(scene)) startTask(checkGameSceneHasGameManager(scene));
}

// The name is taken by value because the task outlives the local string in startGame().
engine::Task GameLoader::checkGameSceneHasGameManager(std::string scene) {
    // A load happens at the end of the frame it was asked in; a few frames are plenty.
    for (int frame = 0; frame < 3; ++frame) {
        co_await engine::nextFrame();
        if (!engine::Engine::current().scenes().findScene(scene)) continue;
        if (engine::findObjectsOfType<GameManager>(true).empty())
            engine::Log::error(
                "GameLoader: the scene \"" + scene + "\" has no GameManager, so no level will be loaded",
                this);
        co_return;
    }
}

}  // namespace Common

PP_TYPE_IMPL(Common::GameLoader)
