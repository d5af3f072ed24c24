// The boot scene's component: it starts the publisher's SDK and the mobile analytics SDK, keeps its object
// across scene loads, and once the SDK reports ready (and, when configured, a minimum time has passed) loads
// the game scene (or the family scene the app asked for), once.
//
// After the ready signal: when minimumDelay minus the time already passed is above 0 and below 5 s it waits
// that long (unscaled) and one frame, otherwise one frame; then startGame is invoked 0.1 s later, which
// loads gameSceneName. A delay of 5 s or more is not waited at all. A second ready signal (or onReady)
// loads nothing. If the SDK never reports ready the boot waits for good. A game scene without a
// GameManager is reported once it has loaded.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Common {

class GameLoader : public engine::Behaviour {
    PP_TYPE_NAMED(GameLoader, engine::Behaviour, "Common.GameLoader")
  public:
    static constexpr float kMaximumWaitedDelay = 5;
    static constexpr float kStartGameDelay = 0.1f;
    static constexpr int kMaxReadyPolls = 16;

    bool gameLoaded = false;
    float minimumDelay = 0;
    std::string gameSceneName = "Game";

    static void describe(engine::TypeBuilder<GameLoader>& t);

    // The SDK's ready listener.
    void onKestraneReady();
    // The same boot step, for binding in a scene.
    void onReady();
    void startGame();
    bool isGaReady() const { return true; }

    // A family's scene loaded instead of gameSceneName (the app's --game option); empty for none.
    static void setFamilyScene(std::string scene) { familyScene_ = std::move(scene); }
    static const std::string& familyScene() { return familyScene_; }

  protected:
    void awake() override;

  private:
    engine::Task doInitialize();
    static inline std::string familyScene_;
    // Once the game scene has loaded, reports it when it has no GameManager: nothing would load a level.
    engine::Task checkGameSceneHasGameManager(std::string scene);
};

}  // namespace Common
