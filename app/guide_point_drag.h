// The level bot's strategy for the character puzzles: one handle at a time, it presses at the handle's
// screen position, holds still for a few frames (so the level can leave the finger to that guide point),
// drags in small steps towards the screen position of the guide point's completion target (where its
// progress behaviour would take it; where it is for a guide point without one), releases there and waits
// for the guide point to complete itself before it takes the next handle. An IK guide point's handle
// follows its bone, which the drag only pulls along: the bot steers the handle itself towards the
// screen position of the guide point's target, step by step, and releases once the guide point reads
// below its completion threshold. A runner is not dragged: the bot taps beside it on the side of its
// goal (the spot its level's vicinity measure takes it to) every few frames until the level ends.
#pragma once

#include <optional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"

class GuidePoint;
class GuidePointSprite;
class IKGuidePoint;
class LeftRightRunnerGuidePoint;
class Level;

class GuidePointDrag {
  public:
    // Whether the level holds guide points (and so is played by dragging).
    static bool playsByDragging(Level& level);
    // One frame of the strategy; false when no drag is under way and no handle is open.
    bool step(Level& level);
    bool dragging() const { return phase_ != Phase::Idle; }
    // Lifts a finger still down and forgets the drag (the level ended under it).
    void stop();

  private:
    enum class Phase { Idle, Holding, Moving, Waiting };
    static constexpr int kHoldFrames = 3;
    static constexpr int kWaitFrames = 90;
    static constexpr float kStepPixels = 14;
    static constexpr float kIKStepPixels = 6;
    static constexpr int kMaxIKDragFrames = 900;

    static constexpr int kRunnerTapFrames = 12;
    static constexpr float kRunnerTapReach = 2.5f;
    static constexpr float kRunnerOvershoot = 0.3f;

    bool begin(Level& level);
    // One frame of steering a runner by taps; false when the level holds no runner.
    bool stepRunner(Level& level);
    // One move of an IK guide point's drag; false once the finger is lifted.
    bool stepIK(IKGuidePoint& point);
    void release();
    // One move of a physics object's drag: the finger goes on until the handle, which the touch plane may
    // carry less far than the finger, stands on the goal; false once the finger is lifted.
    bool stepPhysicsMove();

    Phase phase_ = Phase::Idle;
    engine::Handle<GuidePoint> point_;
    engine::Handle<GuidePointSprite> sprite_;
    engine::Vector2 finger_;
    engine::Vector2 target_;
    // The goal of a physics object's drag, fixed when the drag begins.
    std::optional<engine::Vector3> physicsGoal_;
    int frames_ = 0;
    int runnerFrames_ = 0;
};
