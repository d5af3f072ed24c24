// The level bot's strategy for levels whose marker slides with a sideways drag: once the level's guide step
// is shown it presses the middle of the screen, holds still for a few frames, then drags sideways a few
// pixels a frame, steered by the step's progress provider: falling progress is the right way, so a drag
// that does not make the progress fall turns round. It lifts the finger once the progress is below the step's
// threshold (so the step advances on the release) or after a bounded number of frames, and presses again
// while the step stays open.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/handle.h"

class GuideCutScene;
class Level;

class SidewaysDrag {
  public:
    // Whether the level holds a sideways drag mover (and so is played by dragging).
    static bool playsByDragging(Level& level);
    // One frame of the strategy; false while the level shows no guide step to drag in.
    bool step(Level& level);
    bool dragging() const { return phase_ != Phase::Idle; }
    // Lifts a finger still down and forgets the drag (the level ended under it).
    void stop();

  private:
    enum class Phase { Idle, Holding, Moving, Waiting };
    static constexpr int kHoldFrames = 3;
    static constexpr int kWaitFrames = 30;
    static constexpr float kStepPixels = 6;
    static constexpr int kMaxDragFrames = 600;
    // Frames without falling progress before the drag turns round: rising means the wrong way, standing
    // still means the marker is held at the end of its track (where the reading is clamped).
    static constexpr int kStillFramesToTurn = 3;

    void release();

    Phase phase_ = Phase::Idle;
    engine::Handle<GuideCutScene> scene_;
    engine::Vector2 finger_;
    float direction_ = 1;
    float lastProgress_ = 0;
    int notFalling_ = 0;
    int frames_ = 0;
};
