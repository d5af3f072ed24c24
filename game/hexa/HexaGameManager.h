// The single controller of the hexagon family (Hexa::GameManager::Instance()): its state, the stored
// level number and counters, and the start of a level (the board is built and the holder filled).
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/handle.h"
#include "game/grid/HexaGameHost.h"
#include "game/hexa/ColorConfig.h"
#include "game/hexa/RewardConfig.h"

namespace Hexa {

class BoardController;
class BoardGenerator;
class CellHolder;
class PoolManager;

class GameManager : public HexaGameHost {
    PP_TYPE_NAMED(GameManager, HexaGameHost, "Hexa.GameManager")
  public:
    enum class GAME_STATE { HOME = 0, READY = 1, PLAYING = 2, SHOW_POPUP = 3, GAME_WIN = 4, GAME_OVER = 5 };

    static constexpr int kTargetFrameRate = 60;
    static constexpr int kFirstCoins = 50;

    static GameManager* Instance() { return instance_.get(); }

    engine::Handle<BoardController> boardController;
    engine::Handle<BoardGenerator> boardGenerator;
    engine::Handle<CellHolder> cellHolder;
    engine::AssetRef<ColorConfig> colorConfig;
    engine::AssetRef<RewardConfig> rewardConfig;
    engine::Handle<PoolManager> poolManager;
    int levelIndex = 1;
    int levelTest = 1;
    bool isTestMode = false;
    int coinValue = 0;
    int currentLuckyWheel = 1;
    int hammerBoosterValue = 0;
    int moveBoosterValue = 0;
    int shuffleBoosterValue = 0;
    GAME_STATE currentGameState = GAME_STATE::HOME;
    // The scene's launch: loadGame runs once when the manager wakes.
    bool loadGameOnAwake = false;

    static void describe(engine::TypeBuilder<GameManager>& t);

    // The stored values (or their first-launch values), then the home state with a filled pool.
    void loadGame();
    void playGame() override { initGame(); }
    void replay() { initGame(); }
    void nextLevel() { initGame(); }
    void enterPlaying() override { currentGameState = GAME_STATE::PLAYING; }

  protected:
    void awake() override;

  private:
    void loadGameData();
    void showHome();
    void initGame();

    static inline engine::Handle<GameManager> instance_;
};

}  // namespace Hexa

PP_ENUM(Hexa::GameManager::GAME_STATE, {Hexa::GameManager::GAME_STATE::HOME, "HOME"},
        {Hexa::GameManager::GAME_STATE::READY, "READY"}, {Hexa::GameManager::GAME_STATE::PLAYING, "PLAYING"},
        {Hexa::GameManager::GAME_STATE::SHOW_POPUP, "SHOW_POPUP"},
        {Hexa::GameManager::GAME_STATE::GAME_WIN, "GAME_WIN"},
        {Hexa::GameManager::GAME_STATE::GAME_OVER, "GAME_OVER"})
