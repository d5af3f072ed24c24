/*
 * Runs the hexagon family's game as a state machine that scene calls drive and events answer.
 * Loading fills the counters from the settings store and enters HOME; starting a board notes its
 * level, builds it and sets READY; a win or loss sets its end state, starts a timed task and lets
 * that task report once the wait is over. Such a task carries the stage_ value of its start, so a
 * wait that outlives its board does nothing. A board of another sequence takes the same path, but
 * its end is first offered to the HexaLevel above.
 */
#include "game/hexa/HexaGameManager.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "game/core/GameScreen.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaLevel.h"
#include "game/hexa/HexaPrefRefs.h"
#include "game/hexa/HexaStore.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/PoolManager.h"
#include "game/ui/LevelIndexPanel.h"
#include "game/util/StoredCounters.h"

namespace Hexa {

void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
    t.field("boardController", &GameManager::boardController)
        .field("boardGenerator", &GameManager::boardGenerator)
        .field("cellHolder", &GameManager::cellHolder)
        .field("colorConfig", &GameManager::colorConfig)
        .field("rewardConfig", &GameManager::rewardConfig)
        .field("poolManager", &GameManager::poolManager)
        .field("livesManager", &GameManager::livesManager)
        .field("confetiVfx", &GameManager::confetiVfx)
        .field("hammerExplosionVfx", &GameManager::hammerExplosionVfx)
        .field("levelIndex", &GameManager::levelIndex)
        .field("levelTest", &GameManager::levelTest)
        .field("isTestMode", &GameManager::isTestMode)
        .field("loadGameOnAwake", &GameManager::loadGameOnAwake)
        .field("startFromHome", &GameManager::startFromHome)
        .field("onGameLoaded", &GameManager::onGameLoaded)
        .field("onShowHome", &GameManager::onShowHome)
        .field("onCoinChanged", &GameManager::onCoinChanged)
        .field("onBoardStarted", &GameManager::onBoardStarted)
        .field("onBoardWon", &GameManager::onBoardWon)
        .field("onWinSpinEnded", &GameManager::onWinSpinEnded)
        .field("onLoseWaitEnded", &GameManager::onLoseWaitEnded)
        .field("onCoinCredited", &GameManager::onCoinCredited)
        .field("onHomeLeft", &GameManager::onHomeLeft)
        .operation("EnterPlaying", &GameManager::enterPlaying)
        .operation("LoadGame", &GameManager::loadGame)
        .operation("PlayGame", &GameManager::playGame)
        .operation("Replay", &GameManager::replay)
        .operation("NextLevel", &GameManager::nextLevel)
        .operation("BackToHome", &GameManager::backToHome);
}

// The instance is set before loadGame runs, because loading raises events whose listeners may ask
// for Instance().
void GameManager::awake() {
    instance_ = this;
    engine::Time::setTargetFrameRate(kTargetFrameRate);
    if (loadGameOnAwake) loadGame();
}

void GameManager::loadGame() {
    loadGameData();
    onGameLoaded.invoke();
    showHome();
}

// The stored "FirstGame" flag picks the branch: while it reads 0, the starting values are set and
// written together with the flag; afterwards each value is read through readClamped with its own
// default and range.
void GameManager::loadGameData() {
    engine::Settings& store = engine::Settings::instance();
    if (store.getInt("FirstGame") != 0) {
        using StoredCounters::kMax;
        using StoredCounters::readClamped;
        coinValue = readClamped("Coin", 0, 0, kMax);
        levelIndex = readClamped(kCurrentLevelKey, kFirstLevel, kFirstLevel, kMax);
        hammerBoosterValue = readClamped("Hammer", 0, 0, kMax);
        moveBoosterValue = readClamped("Move", 0, 0, kMax);
        shuffleBoosterValue = readClamped("Shuffle", 0, 0, kMax);
        currentLuckyWheel = readClamped(kCurrentLuckyWheelKey, 1, 1, kLuckyWheelSteps);
    } else {
        levelIndex = kFirstLevel;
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
        store.setInt(kCurrentLevelKey, levelIndex);
        store.setInt(kCurrentLuckyWheelKey, currentLuckyWheel);
    }
    // The first launch's values, or the repairs of values read out of range.
    requestSave();
    // Applied after the save request and only in memory, so the stored level survives test mode. A
    // levelTest of 0 or less gives kFirstLevel.
    if (isTestMode) levelIndex = std::max(levelTest, kFirstLevel);
    shownCoinValue = coinValue;
    onCoinChanged.invoke();
}

// The pool is filled before the event, so listeners of onShowHome already find it ready.
// backToHome raises the same event without coming through here, so the pool is filled only on
// loading.
void GameManager::showHome() {
    currentGameState = GAME_STATE::HOME;
    if (PoolManager* pool = poolManager.get()) pool->initPool();
    onShowHome.invoke();
}

// The one path by which a board starts, whether first, replayed, next or from another sequence;
// these differ only in the value levelIndex holds on entry. Raising stage_ silences the waits of
// the board before, and the map is generated before the controller is initialised on it.
void GameManager::initGame() {
    currentGameState = GAME_STATE::READY;
    boardLevelIndex = levelIndex;
    ++stage_;
    if (BoardGenerator* generator = boardGenerator.get()) {
        generator->resetLevelCounters();
        generator->genMap();
    }
    if (BoardController* controller = boardController.get()) controller->initBoardController();
    showLevelOnHud();
    onBoardStarted.invoke();
}

// After a win on level 7, levelIndex is already 8 while boardLevelIndex is still 7, so the screens
// keep showing 7 until the next board starts or the game goes home, where 8 is shown.
int GameManager::shownLevelIndex() const {
    if (sequenceLevel_ > 0) return sequenceLevel_;
    return currentGameState == GAME_STATE::HOME ? levelIndex : boardLevelIndex;
}

std::string GameManager::levelText() const {
    return "Level " + std::to_string(shownLevelIndex());
}

// Does nothing when there is no HexaLevel above, no HUD or no label, so the manager also runs
// without them.
void GameManager::showLevelOnHud() const {
    if (!startFromHome) return;
    const auto* level = gameObject().getComponentInParent<HexaLevel>();
    const GameScreen* hud = level ? level->levelUi.get() : nullptr;
    if (auto* panel = hud ? hud->gameObject().getComponentInChildren<LevelIndexPanel>(true) : nullptr)
        panel->setText(levelText());
}

void GameManager::playBoardOfSequence(int board, int shownLevel) {
    // Kept at 1 or more because 0 marks the family's own levels. A call with board 0 and
    // shownLevel 12 plays board 1 and shows "Level 12".
    sequenceLevel_ = std::max(shownLevel, 1);
    levelIndex = std::max(board, kFirstLevel);
    onHomeLeft.invoke();
    // As after the home view's Play: the start-goal panel announces the board, then lets it take touches.
    initGame();
}

}  // namespace Hexa

namespace Hexa {

const engine::GameObject* GameManager::characterTemplate() const {
    HexaPrefRefs* refs = HexaPrefRefs::Instance();
    return refs ? refs->character.get() : nullptr;
}

void GameManager::update() {
    if (engine::Application::isDeveloperBuild() && engine::Input::getKeyDown(engine::KeyCode::G))
        addCoin(kDeveloperCoins);
}

// The state changes first, so whatever the clearing calls trigger already sees GAME_WIN. stage_ is
// raised as the task starts, which gives this win its own wait.
void GameManager::showGameWin() {
    currentGameState = GAME_STATE::GAME_WIN;
    AudioManager::play(&AudioManager::winSound);
    if (CellHolder* holder = cellHolder.get()) holder->clearCellHolder();
    if (BoardController* controller = boardController.get()) {
        controller->clearBoard();
        controller->rotateAnim();
    }
    if (engine::ParticleSystem* confetti = confetiVfx.get()) confetti->play();
    startTask(showGameWinIE(++stage_));
    // A board of another sequence leaves the family's own progress alone: that sequence stores its own.
    if (!isTestMode && sequenceLevel_ == 0) {
        // The last level number stays the last: the stored level never goes back.
        levelIndex = StoredCounters::saturatingAdd(levelIndex, 1);
        // The wheel stops at kLuckyWheelSteps: a win at 4 gives 5, and further wins leave it at 5
        // until resetLuckyWheel puts it back to 1.
        if (currentLuckyWheel < kLuckyWheelSteps) currentLuckyWheel += 1;
        engine::Settings& store = engine::Settings::instance();
        store.setInt(kCurrentLuckyWheelKey, currentLuckyWheel);
        store.setInt(kCurrentLevelKey, levelIndex);
        requestSave();
    }
    onBoardWon.invoke();
}

// Both tests are needed after the wait: the stage reveals a board that was replaced, even by one
// that was won too, and the state reveals a change that left stage_ alone, such as enterPlaying.
engine::Task GameManager::showGameWinIE(int stage) {
    co_await engine::waitSeconds(BoardController::kWinSpinSeconds);
    if (stage != stage_ || currentGameState != GAME_STATE::GAME_WIN) co_return;
    if (!endSequenceBoard(true)) onWinSpinEnded.invoke();
}

// Unlike a win, a loss leaves holder, board and stored values as they are, so the full board stays
// in view.
void GameManager::showGameLose() {
    currentGameState = GAME_STATE::GAME_OVER;
    // The family has one result sound.
    AudioManager::play(&AudioManager::winSound);
    startTask(showGameLoseIE(++stage_));
}

engine::Task GameManager::showGameLoseIE(int stage) {
    co_await engine::waitSeconds(kLoseWaitSeconds);
    if (stage != stage_ || currentGameState != GAME_STATE::GAME_OVER) co_return;
    if (!endSequenceBoard(false)) onLoseWaitEnded.invoke();
}

// False tells the caller to raise the family's own event. That is also the answer when no
// HexaLevel stands above or when that level declines the result.
bool GameManager::endSequenceBoard(bool won) {
    if (sequenceLevel_ == 0) return false;
    auto* level = gameObject().getComponentInParent<HexaLevel>();
    return level && level->handleBoardEnded(won);
}

// The state is kept only when the count leaves 0, since a second popup would otherwise keep
// SHOW_POPUP itself. With PLAYING and two popups opened, the first close leaves SHOW_POPUP and the
// second restores PLAYING.
void GameManager::openPopup() {
    if (openPopups_++ == 0) stateBeforePopups_ = currentGameState;
    currentGameState = GAME_STATE::SHOW_POPUP;
}

// A close without a matching open is ignored, so the count never drops below 0.
void GameManager::closePopup() {
    if (openPopups_ == 0) return;
    if (--openPopups_ == 0 && currentGameState == GAME_STATE::SHOW_POPUP)
        currentGameState = stateBeforePopups_;
}

// Raising stage_ ends pending win and loss waits, and the chain is stopped before the map it works
// on is cleared. The marching characters belong to the level, so they are removed through it.
void GameManager::backToHome() {
    currentGameState = GAME_STATE::HOME;
    ++stage_;
    if (BoardController* controller = boardController.get()) controller->stopChain();
    if (CellHolder* holder = cellHolder.get()) holder->clearCellHolder();
    if (BoardGenerator* generator = boardGenerator.get()) generator->clearMap();
    if (auto* level = gameObject().getComponentInParent<HexaLevel>()) level->clearCharacters();
    onShowHome.invoke();
}

// The total is held between 0 and the saturation limit: a change of -50 on 30 coins stores 0.
// Unlike subCoin, this does not refuse.
void GameManager::addCoin(int moreCoin) {
    coinValue = std::max(StoredCounters::saturatingAdd(coinValue, moreCoin), 0);
    storeInt("Coin", coinValue);
    startTask(addCoinIE(moreCoin));
    onCoinCredited.invoke(moreCoin);
}

// Adds its own amount instead of copying coinValue, so overlapping gains show one after the other.
// With 100 coins and gains of 20 and then 30, coinValue is 150 at once, while the shown count goes
// to 120 and then 150.
engine::Task GameManager::addCoinIE(int moreCoin) {
    AudioManager::play(&AudioManager::coinFlySound);
    // The audio manager is looked up after the wait, not held across it, because it may be gone by
    // then.
    co_await engine::waitSeconds(kCoinFlySeconds);
    if (AudioManager* audio = AudioManager::Instance())
        if (engine::AudioSource* fly = audio->coinFlySound.get()) fly->stop();
    AudioManager::play(&AudioManager::coinCollectSound);
    shownCoinValue = std::max(StoredCounters::saturatingAdd(shownCoinValue, moreCoin), 0);
    onCoinChanged.invoke();
}

// The sum is formed in 64 bits, so neither a large gain nor a large spend can overflow before it
// is checked. A value of 3 with a change of -5 gives -2 and is refused untouched; a sum above the
// int range is saturated and stored.
bool GameManager::addStored(int& value, int64_t change, const char* key) {
    const int64_t sum = int64_t(value) + change;
    if (sum < 0) return false;
    value = StoredCounters::saturate(sum);
    storeInt(key, value);
    return true;
}

// Widened before the negation, since the lowest int has no positive counterpart in 32 bits. The
// shown count drops at once, without the flight wait of a gain.
bool GameManager::subCoin(int subCoin) {
    if (!addStored(coinValue, -int64_t(subCoin), "Coin")) return false;
    shownCoinValue = std::max(StoredCounters::saturatingSub(shownCoinValue, subCoin), 0);
    onCoinChanged.invoke();
    return true;
}

// A spend is a negative moreValue, here and in the two methods below.
bool GameManager::addHammerBooster(int moreValue) {
    return addStored(hammerBoosterValue, moreValue, "Hammer");
}

bool GameManager::addMoveBooster(int moreValue) {
    return addStored(moveBoosterValue, moreValue, "Move");
}

bool GameManager::addShuffleBooster(int moreValue) {
    return addStored(shuffleBoosterValue, moreValue, "Shuffle");
}

void GameManager::resetLuckyWheel() {
    currentLuckyWheel = 1;
    storeInt(kCurrentLuckyWheelKey, currentLuckyWheel);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::GameManager)
