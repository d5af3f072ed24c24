// The player stand-in of the app's --game balance --levels N run. Between frames it looks at the balance
// family's screens and acts through the input injector, as a finger would, once the control it taps is
// the topmost thing under the finger (no transition or fading screen covers it), and a screen is left to
// show for a moment first. The sort half: on the home menu it taps Sort; on the level selection (40
// buttons labelled 1 to 40) it taps the button of the next sort level; it solves that level by tapping
// its solver's moves (a weight, then the target stack, then waiting for the landing), taps continue on the
// completion screen and goes on with the next level until N levels are solved; the HUD's home button of
// the level after them brings the home menu back. It prints one line per step, each level's moves and how
// far the stored sort level index rose. The count half then does the same with N count levels: Count, the
// next count level's button, each level solved by the count autosolver's moves, continue, and home from
// the HUD after the last.
#pragma once

#include <cstdio>
#include <string>

namespace BalanceScale {
class BalanceScaleLevel;
}

namespace engine {
class RectTransform;
}

class BalanceBot {
  public:
    // Frames one level may take (from the tap that opened it to its completion) before the run counts as
    // stuck; also the frames the menu and selection may take.
    static constexpr int kRoundFrameLimit = 60 * 60;
    // Frames the next level is left to show before the bot goes home.
    static constexpr int kLevelFrames = 90;
    // Frames the menu and the selection are left to show before the bot taps.
    static constexpr int kScreenFrames = 40;
    // A level not solved within this many moves is a failure.
    static constexpr int kMaxMoves = 60;
    // Frames a level is left to settle before the bot asks for its first move.
    static constexpr int kSettleFrames = 10;
    // Frames between the tap on a weight and the tap on its target.
    static constexpr int kTapGapFrames = 6;
    // Frames a count weight's flight takes, with some to spare.
    static constexpr int kFlightFrames = 36;

    // Plays `levels` sort levels.
    BalanceBot(int levels, std::FILE* out);

    void step();
    bool done() const { return done_; }
    bool stuck() const { return stuck_; }
    // Sort levels solved so far.
    int roundsEnded() const { return solvedLevels_; }
    int countLevelsSolved() const { return countSolved_; }

  private:
    enum class Stage {
        Menu,
        Selection,
        Level,
        Completion,
        BackHome,
        CountMenu,
        CountSelection,
        CountLevel,
        CountCompletion,
        CountBackHome
    };
    // Playing a sort level: ask the solver, tap the weight, tap the target stack, wait for the landing.
    enum class Move { Ask, Searching, TapWeight, TapTarget, Landing };

    void stepMenu();
    void stepSelection();
    void stepLevel();
    void stepBackHome();
    static bool tap(const engine::RectTransform& control);
    // One step of solving the level by taps; true once it is complete.
    bool stepSolve(BalanceScale::BalanceScaleLevel& level);
    void stepCompletion();
    void fail(const std::string& why);
    void print(const std::string& line);
    int storedSortLevelIndex() const;
    void stepCountMenu();
    void stepCountSelection();
    void stepCountLevel();
    void stepCountCompletion();
    void stepCountBackHome();
    // One step of solving a count level by taps; true once it is complete.
    bool stepSolveCount(BalanceScale::BalanceScaleLevel& level);
    void startCountLevel();

    int levels_;
    std::FILE* out_;
    Stage stage_ = Stage::Menu;
    int solvedLevels_ = 0;
    int stageFrames_ = 0;
    int levelFrames_ = 0;
    Move move_ = Move::Ask;
    int moveFrames_ = 0;
    int moves_ = 0;
    // The stored sort level index when the bot opened the first level.
    int startIndex_ = 0;
    // The level on screen was solved; the completion screen or the next level comes.
    bool solved_ = false;
    int screenFrames_ = 0;
    // The count levels: solved so far, and the index of the one being played.
    int countSolved_ = 0;
    int countLevel_ = 0;
    bool done_ = false;
    bool stuck_ = false;
};
