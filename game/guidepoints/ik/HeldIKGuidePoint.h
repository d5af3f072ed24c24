// An IK guide point that steers its effector only while a finger is on its touch plane: any touch-down
// on the plane fades the effector's position weight in over a second, the release fades it out over
// weightFadeOutDuration. While no finger is down the control point (and the effector's target) follow
// the bone, one end-of-frame task a frame; with fixFadeOutDuration the control point closes half of its
// distance to the bone each frame of a fade-out instead of jumping onto it.
#pragma once

#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/guidepoints/ik/IKGuidePoint.h"

class HeldIKGuidePoint : public IKGuidePoint {
    PP_TYPE(HeldIKGuidePoint, IKGuidePoint)
  public:
    static constexpr float kFadeInSeconds = 1;
    static constexpr float kCancelFadeOutSeconds = 1;

    // The running weight fade (a tween, or a sequence ending the fade-out).
    engine::TweenHandle tween;
    float weightFadeOutDuration = 1;
    bool fixFadeOutDuration = false;
    bool fadingOut = false;

    static void describe(engine::TypeBuilder<HeldIKGuidePoint>& t);

    void initialize() override;
    // The existing handle when there is one.
    GuidePointSprite* createGuidePointSprite() override;
    // Fades the effector's position weight from its current value to w; a running fade is replaced.
    void fadePositionWeight(float w, float duration);
    void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown) override;
    void cancelTouch() override;
    // Starts the end-of-frame follow task of this frame.
    void syncControlPointWithBone();

  protected:
    void start() override;
    void update() override;

  private:
    engine::Task doSyncControlPointWithBone();
    // The follow step itself, a plain call so its locals stay out of the task's frame.
    void followBone();
};
