#include "game/hexa/HexaGameManager.h"

#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/PoolManager.h"

namespace Hexa {

void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
    t.field("boardController", &GameManager::boardController)
        .field("boardGenerator", &GameManager::boardGenerator)
        .field("cellHolder", &GameManager::cellHolder)
        .field("colorConfig", &GameManager::colorConfig)
        .field("rewardConfig", &GameManager::rewardConfig)
        .field("poolManager", &GameManager::poolManager)
        .field("levelIndex", &GameManager::levelIndex)
        .field("levelTest", &GameManager::levelTest)
        .field("isTestMode", &GameManager::isTestMode)
        .field("loadGameOnAwake", &GameManager::loadGameOnAwake)
        .operation("LoadGame", &GameManager::loadGame)
        .operation("PlayGame", &GameManager::playGame);
}

void GameManager::awake() {
    instance_ = this;
    engine::Time::setTargetFrameRate(kTargetFrameRate);
    if (loadGameOnAwake) loadGame();
}

void GameManager::loadGame() {
    loadGameData();
    showHome();
}

void GameManager::loadGameData() {
    engine::Settings& store = engine::Settings::instance();
    if (store.getInt("FirstGame") != 0) {
        coinValue = store.getInt("Coin");
        levelIndex = store.getInt("CurrentLevel");
        hammerBoosterValue = store.getInt("Hammer");
        moveBoosterValue = store.getInt("Move");
        shuffleBoosterValue = store.getInt("Shuffle");
        currentLuckyWheel = store.getInt("CurrentLuckyWheel");
    } else {
        levelIndex = 1;
        shuffleBoosterValue = 1;
        coinValue = kFirstCoins;
        currentLuckyWheel = 1;
        hammerBoosterValue = 1;
        moveBoosterValue = 1;
        store.setInt("FirstGame", 1);
        store.setInt("Coin", coinValue);
        store.setInt("Hammer", hammerBoosterValue);
        store.setInt("Move", moveBoosterValue);
        store.setInt("Shuffle", shuffleBoosterValue);
        store.setInt("CurrentLevel", levelIndex);
        store.setInt("CurrentLuckyWheel", currentLuckyWheel);
    }
    if (isTestMode) levelIndex = levelTest;
}

void GameManager::showHome() {
    currentGameState = GAME_STATE::HOME;
    if (PoolManager* pool = poolManager.get()) pool->initPool();
}

void GameManager::initGame() {
    currentGameState = GAME_STATE::READY;
    if (BoardGenerator* generator = boardGenerator.get()) {
        generator->resetLevelCounters();
        generator->genMap();
    }
    if (BoardController* controller = boardController.get()) controller->initBoardController();
}

}  // namespace Hexa
