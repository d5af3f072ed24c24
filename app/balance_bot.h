// The player stand-in of the app's --game balance --levels run. Between frames it looks at the balance
// family's screens and acts through the input injector, as a finger would, once the control it taps is
// the topmost thing under the finger (no transition or fading screen covers it), and a screen is left to
// show for a moment first. Each round: on the home
// menu it taps Sort; on the level selection it checks that there are 40 level buttons labelled 1 to 40
// with level 1 playable, and taps level 1; once the level shows its HUD it taps the HUD's home button,
// which brings the home menu back. After the asked rounds it plays as many count levels: on the home menu
// it taps Count and the next count level's button, solves each level by taps with the count autosolver's
// moves, continues from each completion screen and goes home from the HUD after the last. It prints one
// line per step and is done after the count levels.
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
    // Frames a round may take before the run counts as stuck.
    static constexpr int kRoundFrameLimit = 60 * 30;
    // Frames the level is left to show before the bot goes home.
    static constexpr int kLevelFrames = 90;
    // Frames the menu and the selection are left to show before the bot taps.
    static constexpr int kScreenFrames = 40;
    // A level not solved within this many moves is a failure.
    static constexpr int kMaxMoves = 60;
    // Frames between the tap on a weight and the tap on its target.
    static constexpr int kTapGapFrames = 6;
    // Frames a count weight's flight takes, with some to spare.
    static constexpr int kFlightFrames = 36;

    BalanceBot(int rounds, std::FILE* out);

    void step();
    bool done() const { return done_; }
    bool stuck() const { return stuck_; }
    int roundsEnded() const { return ended_; }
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
    void stepCountMenu();
    void stepCountSelection();
    void stepCountLevel();
    void stepCountCompletion();
    void stepCountBackHome();
    // One step of solving a count level by taps; true once it is complete.
    bool stepSolveCount(BalanceScale::BalanceScaleLevel& level);
    void startCountLevel();
    void fail(const std::string& why);
    void print(const std::string& line);

    int rounds_;
    std::FILE* out_;
    Stage stage_ = Stage::Menu;
    int round_ = 1;
    int ended_ = 0;
    int roundFrames_ = 0;
    int levelFrames_ = 0;
    Move move_ = Move::Ask;
    int moveFrames_ = 0;
    int moves_ = 0;
    // After a solved level: the next level's HUD, reached through the completion screen's continue.
    bool solved_ = false;
    int screenFrames_ = 0;
    // The count levels: solved so far, and the index of the one being played.
    int countSolved_ = 0;
    int countLevel_ = 0;
    bool done_ = false;
    bool stuck_ = false;
};
