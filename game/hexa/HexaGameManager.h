// The single controller of the hexagon family (Hexa::GameManager::Instance()): its state, the stored
// level number and counters, the start of a level (the board is built and the holder filled) and the
// board's win and loss. Every change of a stored value is stored and its save requested at once
// (HexaStore.h): a win stores the next level and lucky wheel while the board still spins, a coin gain is
// credited before its sounds play, and a spend that would go below zero is refused. The counters stop at
// the int32 maximum; stored values read out of range are clamped (StoredCounters.h): the level to at
// least 1, coins and boosters to at least 0, the lucky wheel to 1..5.
//
// The manager opens no screen itself: its events tell the scene when a board was built, won (at once,
// and again once its spin has ended) and lost (a second later), and when coins were credited. It also
// keeps the one count of open base popups (BasePopup.h) and the state they hold back.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/asset_ref.h"
#include "engine/content/persistent_event.h"
#include "engine/render/particle_system.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/hexa/ColorConfig.h"
#include "game/hexa/HexaGameHost.h"
#include "game/hexa/RewardConfig.h"

namespace Hexa {

class BoardController;
class BoardGenerator;
class CellHolder;
class LivesManager;
class PoolManager;

class GameManager : public HexaGameHost {
    PP_TYPE_NAMED(GameManager, HexaGameHost, "Hexa.GameManager")
  public:
    enum class GAME_STATE { HOME = 0, READY = 1, PLAYING = 2, SHOW_POPUP = 3, GAME_WIN = 4, GAME_OVER = 5 };

    static constexpr int kTargetFrameRate = 60;
    static constexpr int kFirstCoins = 50;
    // The lowest level number; a stored level below it reads as it.
    static constexpr int kFirstLevel = 1;
    static constexpr int kLuckyWheelSteps = 5;
    static constexpr float kCoinFlySeconds = 0.75f;
    static constexpr int kDeveloperCoins = 1000;
    // The lost board stays in view this long before onLoseWaitEnded.
    static constexpr float kLoseWaitSeconds = 1;
    // The stored level number and lucky wheel step; this manager is their one writer.
    static constexpr const char* kCurrentLevelKey = "CurrentLevel";
    static constexpr const char* kCurrentLuckyWheelKey = "CurrentLuckyWheel";

    static GameManager* Instance() { return instance_.get(); }

    engine::Handle<BoardController> boardController;
    engine::Handle<BoardGenerator> boardGenerator;
    engine::Handle<CellHolder> cellHolder;
    engine::AssetRef<ColorConfig> colorConfig;
    engine::AssetRef<RewardConfig> rewardConfig;
    engine::Handle<PoolManager> poolManager;
    engine::Handle<LivesManager> livesManager;
    engine::Handle<engine::ParticleSystem> confetiVfx;
    engine::Handle<engine::ParticleSystem> hammerExplosionVfx;
    int levelIndex = 1;
    // The level of the board built last: levelIndex moves on as soon as that board is won.
    int boardLevelIndex = 1;
    int levelTest = 1;
    bool isTestMode = false;
    int coinValue = 0;
    int currentLuckyWheel = 1;
    int hammerBoosterValue = 0;
    int moveBoosterValue = 0;
    int shuffleBoosterValue = 0;
    GAME_STATE currentGameState = GAME_STATE::HOME;
    // The coins the counters show: they catch up with coinValue when a gain's coins have flown.
    int shownCoinValue = 0;
    // The scene's launch: loadGame runs once when the manager wakes.
    bool loadGameOnAwake = false;
    // The home view stands before play: the level's start leaves the board to the home view's Play.
    bool startFromHome = false;
    // Raised once loadGame has read the stored values.
    engine::PersistentEvent<> onGameLoaded;
    // Raised on every entry into HOME (the launch, backToHome), so the scene can show the home screen.
    engine::PersistentEvent<> onShowHome;
    // Raised when the coins the counters show change.
    engine::PersistentEvent<> onCoinChanged;
    // Raised when a board has been built (PlayGame, Replay, NextLevel); the state is READY.
    engine::PersistentEvent<> onBoardStarted;
    // Raised once per won board, at once (the next level is already stored).
    engine::PersistentEvent<> onBoardWon;
    // Raised when the won board's spin has ended, unless the game has moved on meanwhile (home, a new
    // board).
    engine::PersistentEvent<> onWinSpinEnded;
    // Raised a second after a loss, unless the game has moved on meanwhile (home, a new board, or a
    // continue lost again, which waits its own second).
    engine::PersistentEvent<> onLoseWaitEnded;
    // Raised with each amount addCoin credits.
    engine::PersistentEvent<int> onCoinCredited;
    // Raised when a board of another sequence starts without the home view's Play (playBoardOfSequence), so
    // the scene can leave the home screen for the game view.
    engine::PersistentEvent<> onHomeLeft;

    static void describe(engine::TypeBuilder<GameManager>& t);

    // The stored values (or their first-launch values), then the home state with a filled pool.
    void loadGame();
    void playGame() override { initGame(); }
    void replay() { initGame(); }
    void nextLevel() { initGame(); }
    void enterPlaying() override { currentGameState = GAME_STATE::PLAYING; }
    const engine::GameObject* characterTemplate() const override;
    bool startsFromHome() const override { return startFromHome; }
    // Builds board `board` (at least kFirstLevel), as the home view's Play would (the start-goal panel then
    // lets it take touches); the stored level and lucky wheel stay as they are, the screens show
    // `shownLevel`, and the board's end goes to the HexaLevel above (a board of the main road) instead of the
    // result popups.
    void playBoardOfSequence(int board, int shownLevel) override;
    bool playsBoardOfSequence() const { return sequenceLevel_ > 0; }
    // The level a player is shown: that of the sequence whose board this is (a board of the main road),
    // else the board's while one is up, at home the one Play starts.
    int shownLevelIndex() const;
    // "Level " and shownLevelIndex: the one text of the level for the home, game and start-goal views and
    // for the level HUD's label.
    std::string levelText() const;

    // The board reached its goal: holder and board emptied, the board spins away; the next level and
    // lucky wheel are stored at once (not in test mode).
    void showGameWin();
    // The board is full.
    void showGameLose();
    // Leaves the board at once: its chain and spin stop, holder and board are emptied.
    void backToHome();
    // Credits and stores at once; the coin sounds and the shown counter follow 0.75 s later.
    void addCoin(int moreCoin);
    // Spends coins or boosters; false (and nothing changes) when that would go below zero.
    bool subCoin(int subCoin);
    bool addHammerBooster(int moreValue);
    bool addMoveBooster(int moreValue);
    bool addShuffleBooster(int moreValue);
    // The lucky wheel's spin starts its count again at 1, stored at once.
    void resetLuckyWheel();

    // Base popups share one count: the first to open keeps the current state, and while any is open the
    // state is SHOW_POPUP; the kept state comes back when the last one closes, unless the game has left
    // SHOW_POPUP meanwhile (a popup's button went home, say), whose state then stands.
    void openPopup();
    void closePopup();
    int openPopups() const { return openPopups_; }

  protected:
    void awake() override;
    void update() override;

  private:
    void loadGameData();
    void showHome();
    void initGame();
    // Writes levelText into the level HUD's label when this manager runs its own level sequence (the
    // home view starts its boards); otherwise the HUD shows the sequence's own number.
    void showLevelOnHud() const;
    engine::Task addCoinIE(int moreCoin);
    engine::Task showGameWinIE(int stage);
    engine::Task showGameLoseIE(int stage);
    static bool addStored(int& value, int64_t change, const char* key);
    // Hands the end of a board of another sequence to its level; false for the family's own boards.
    bool endSequenceBoard(bool won);

    static inline engine::Handle<GameManager> instance_;
    int openPopups_ = 0;
    // Moves on with every board built, won, lost or left: a wait started at one stage ends silently at
    // another.
    int stage_ = 0;
    GAME_STATE stateBeforePopups_ = GAME_STATE::HOME;
    // The level number of the other sequence whose board is played (0: the family's own levels).
    int sequenceLevel_ = 0;
};

}  // namespace Hexa

PP_ENUM(Hexa::GameManager::GAME_STATE, {Hexa::GameManager::GAME_STATE::HOME, "HOME"},
        {Hexa::GameManager::GAME_STATE::READY, "READY"}, {Hexa::GameManager::GAME_STATE::PLAYING, "PLAYING"},
        {Hexa::GameManager::GAME_STATE::SHOW_POPUP, "SHOW_POPUP"},
        {Hexa::GameManager::GAME_STATE::GAME_WIN, "GAME_WIN"},
        {Hexa::GameManager::GAME_STATE::GAME_OVER, "GAME_OVER"})
