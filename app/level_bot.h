// The player stand-in of the app's --levels run. Once a frame (between frames) it looks at the game and acts
// through the input injector, as a finger would: it taps the middle of the screen when the loaded level waits
// for play, taps the level-failed screen's "Retry", and taps the level-complete screen's "Continue" once that
// screen accepts a click (the middle of the screen where a screen has no such control). In a level with a
// chat it taps the answer button of an answer that does not fail the level whenever a choice is open, and
// otherwise waits for the chat. A level with guide points is played by dragging their handles
// (GuidePointDrag), a road-sorting board by drawing its roads (RoadBoardDrag), a level with a sideways drag
// mover by dragging sideways in its guide step (SidewaysDrag), a hexagon board by dragging the holder's
// pieces onto it (the hexagon bot's board play), a house plan or block placement by dragging its shapes and
// then tapping its "Done" button (GridPuzzleDrag), never by a tap. The strategy follows the loaded level,
// whatever its place on the road. It prints one line when each level starts, naming the level's family, and
// one when it ends, and is done once the asked number of levels has ended and the last complete screen has
// stored the progress and the analytics of that level have gone out. It stops stuck, with a line saying so,
// when the level after a tap on continue starts at a lower stored index than the complete screen left (the
// tap replayed the level instead).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/car_road_drag.h"
#include "app/grid_puzzle_drag.h"
#include "app/guide_point_drag.h"
#include "app/hexa_bot.h"
#include "app/road_board_drag.h"
#include "app/sideways_drag.h"
#include "engine/math/vector2.h"
#include "engine/scene/handle.h"

namespace engine {
class Component;
}

class GameManager;
class Level;
class UnlockableItemPanel;
namespace RoadSort {
class NewFeaturePromoUI;
}

class LevelBot {
  public:
    LevelBot(int levels, std::FILE* out);

    // The family of a loaded level, as the bot names it: "road sorting", "hexagon", "chat", "speech",
    // "chain", "posing" (a character rig), "guide points", "sideways drag", "house plan", "block placement",
    // or "tap" for a level with none of their parts.
    static std::string familyOf(Level& level);

    void step();
    // With the check on, the bot switches the device offline once during its first level, waits for the
    // internet-required screen and the game's pause (within 8 s), switches back online and waits for the
    // screen to close (within 0.5 s), then plays on; it stops stuck when either takes longer.
    void setOfflineCheck(bool on) { offlinePhase_ = on ? OfflinePhase::Waiting : OfflinePhase::Off; }
    bool done() const { return done_; }
    // A level has loaded, is not finished and no transition covers it: what a scenario on the first level
    // waits for.
    bool levelStarted() const;
    bool stuck() const { return stuck_; }
    int levelsEnded() const { return ended_; }

  private:
    // Frames between two taps of the same screen, so that a tap is handled before the next one.
    static constexpr int kTapInterval = 20;
    // Frames to let the last level's analytics go out before the run ends.
    static constexpr int kSettleFrames = 30;
    static constexpr int kFastForwardHoldFrames = 30;

    void tapMiddle();
    // Taps the centre of the screen's child control `name`, or the middle of the screen without one.
    void tapControl(const engine::Component& screen, const char* name);
    void tapAt(engine::Vector2 screenPoint);
    // Whether the level holds an active chat (answered when a choice is open).
    bool answerChat(Level& level);
    void print(const std::string& line);
    // A frame of the hexagon board's play; false when the level holds no board of the road's.
    bool playHexaBoard(Level& level);
    // Whether a screen transition is up, looked up again only once the scene changed.
    bool transitionShown();
    // Holds the level's fast-forward button once through a touch and reports the speed while held and
    // after the ease-back; true while it holds the touch.
    bool holdFastForward(Level& level);

    enum class OfflinePhase { Off, Waiting, Offline, Online };
    // Seconds of play in a level before the bot switches the device offline.
    static constexpr float kPlayBeforeOfflineSeconds = 1;
    static constexpr float kScreenShownWithinSeconds = 8;
    static constexpr float kScreenClosedWithinSeconds = 0.5f;
    // A frame of the offline check; true while it holds the bot's play.
    bool checkOffline(GameManager& game, bool covered);

    OfflinePhase offlinePhase_ = OfflinePhase::Off;
    float offlinePhaseStart_ = 0;  // game time the current phase began
    float levelStart_ = 0;         // game time the current level started

    int levels_;
    std::FILE* out_;
    GuidePointDrag drag_;
    RoadBoardDrag roadDrag_;
    CarRoadDrag carRoadDrag_;
    SidewaysDrag sidewaysDrag_;
    GridPuzzleDrag gridDrag_;
    std::unique_ptr<HexaBot> hexa_;  // the board play of the current hexagon level
    bool hexaStarted_ = false;
    engine::Handle<Level> current_;
    // The last item progress panel whose roll-up was reported.
    engine::Handle<UnlockableItemPanel> reportedRollUp_;
    // The last feature promotion screen passed.
    engine::Handle<RoadSort::NewFeaturePromoUI> promoted_;
    bool endReported_ = false;
    int ended_ = 0;
    int framesSinceTap_ = kTapInterval;
    int settleFrames_ = -1;
    int indexAtContinue_ = 0;  // the stored index when continue was last tapped (0: none since)
    bool stuck_ = false;
    bool done_ = false;
    bool transitionShown_ = false;
    bool transitionKnown_ = false;
    uint64_t transitionRevision_ = 0;
    int fastForwardFrames_ = -1;        // frames the button has been held (-1: not held for this level)
    bool fastForwardReleased_ = false;  // held and released in this level
    bool easeBackPending_ = false;      // released, the time scale not yet back at 1
};
