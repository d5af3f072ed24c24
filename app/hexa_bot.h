// The player stand-in of the app's --game hexa --levels run. Between frames it looks at the hexagon
// board and its screens and acts through the input injector, as a finger would: while the board takes
// touches and no chain runs, it drags the holder piece that best fits an empty open cell (the most
// neighbouring stacks whose top colour is the piece's top colour; on a tie the lower slot, then the
// earlier cell) onto that cell: down on the piece, ten moves, up over the cell. It prints each drop and
// clear and each board's outcome with the coins, lives and stored level.
//
// The run starts on the home view: the bot opens the settings view for a moment and closes it, looks at
// the reward screens (hexa_reward_tour.h), then taps Play (again whenever it is back home, while lives
// remain). The start-goal panel then announces the board. On the win popup it taps Next, which builds the
// next board; on the lose popup it taps continue when 100 coins are there (the same board goes on),
// otherwise home, for a life. When no drop scores above zero and at most one open cell is empty, it taps
// the hammer button (buying a hammer for 50 coins when it owns none and 100 coins for a continue remain)
// and then the fullest stack. A board ends when it is won or left. It stops stuck, with a line saying
// so, when a won board leaves the stored level where it was or its Next opens any board but the next.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/hexa_reward_tour.h"
#include "engine/scene/handle.h"

namespace engine {
class RectTransform;
}

namespace Hexa {
class BasePopup;
class GameManager;
class UIManager;
}  // namespace Hexa

class HexaBot {
  public:
    // Pins every unseeded random source of the run, so two runs play the same boards.
    static constexpr uint64_t kDefaultSeed = 20;
    // Frames a drag takes: down, ten moves, up, and a frame for the release to be handled.
    static constexpr int kDragMoves = 10;
    static constexpr int kDragFrames = kDragMoves + 3;
    // Frames a view is left to show after a tap (its fade, a glance at the settings).
    static constexpr int kTapFrames = 20;
    static constexpr int kSettingsFrames = 90;
    // Frames a board may take before the bot gives up on the run.
    static constexpr int kBoardFrameLimit = 60 * 600;

    HexaBot(int boards, std::FILE* out);

    void step();
    // The board part alone, for a run another bot leads (a hexagon board of the main road, which ends as
    // a level of that road): startBoard once the board takes touches, then playBoard every frame.
    void startBoard(Hexa::GameManager& game);
    void playBoard(Hexa::GameManager& game) {
        reportNewSteps(game);
        stepBoard(game);
    }
    bool done() const { return done_; }
    bool stuck() const { return stuck_; }
    int boardsEnded() const { return ended_; }
    int boardsWon() const { return won_; }

  private:
    struct Move {
        int slot = -1;
        int cell = -1;
        int score = -1;
    };

    Move chooseMove(Hexa::GameManager& game) const;
    // The home view: the settings glance of the first board, then Play while lives remain.
    void stepHome(Hexa::GameManager& game);
    // The won board's popup: Next, once it takes taps.
    void stepWin(Hexa::GameManager& game);
    // The lost board's popup: continue for 100 coins, else home.
    void stepLose(Hexa::GameManager& game);
    // The control at `path` under the popup, once the popup is shown and takes taps.
    static engine::RectTransform* popupControl(const Hexa::BasePopup* popup, const char* path);
    // A drop (or the hammer) once the board takes touches and every holder piece stands still.
    void stepBoard(Hexa::GameManager& game);
    void printOutcome(const Hexa::GameManager& game, bool won);
    // The hammer when the board is nearly full and no drop scores; false when it does not apply.
    bool useHammer(Hexa::GameManager& game, const Move& best);
    static Hexa::UIManager* screensOf(const Hexa::GameManager& game);
    static bool tap(const engine::RectTransform& control);
    bool drag(Hexa::GameManager& game, const Move& move);
    void reportNewSteps(Hexa::GameManager& game);
    void print(const std::string& line);

    int boards_;
    std::FILE* out_;
    bool inBoard_ = false;       // a board is being played (or its outcome shown)
    bool outcomeShown_ = false;  // the current board's win or loss was printed
    int level_ = 0;
    int nextLevel_ = 0;  // the level the won board's Next must open (0: none)
    int drops_ = 0;
    int clears_ = 0;
    int gained_ = 0;
    size_t stepsSeen_ = 0;
    int waitFrames_ = 0;
    int boardFrames_ = 0;
    int ended_ = 0;
    int won_ = 0;
    int settingsStep_ = 0;       // 0: not opened yet, 1: open, 2: done
    HexaRewardTour rewardTour_;  // the quests, daily rewards and wheel on the home view
    int hammers_ = 0;
    bool done_ = false;
    bool stuck_ = false;
};
