// Small components that set or tween one setting of the main camera's rig (or of the main camera) when they
// start or are enabled, several of them putting the old value back when disabled, so that a level's steps
// turn, tilt, pad, speed up or recolour the camera by enabling and disabling objects. Tweens that are not
// kept by their component (MovePitchBy, MoveYawBy, AddCameraPadding, SetCameraColor, SetCameraFieldOfView)
// run to their end even when it is disabled. The rig writes the field of view at every step unless its
// lockFov is set, so a field-of-view change shows only then.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/services/camera/CameraMultiTarget.h"

// When enabled, puts the main camera at this object's position (the rig moves it on from there).
class MoveCameraTo : public engine::Behaviour {
    PP_TYPE(MoveCameraTo, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<MoveCameraTo>&) {}

  protected:
    void onEnable() override;
};

// When enabled (after two frame ends with waitForEndOfFrame), tweens the rig's pitch by moveBy.
class MovePitchBy : public engine::Behaviour {
    PP_TYPE(MovePitchBy, engine::Behaviour)
  public:
    float moveBy = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Unset;
    bool waitForEndOfFrame = false;
    engine::Handle<CameraMultiTarget> cameraTarget;

    static void describe(engine::TypeBuilder<MovePitchBy>& t);

    // Adds to the rig's pitch at once; only once the component has moved (it knows the rig then).
    void movePitchBy(float amount);

  protected:
    void onEnable() override;

  private:
    void move();
    engine::Task doMoveAfterTwoFrames();
};

// When enabled, tweens the rig's pitch to targetPitch; disabling stops the tween.
class MovePitchTo : public engine::Behaviour {
    PP_TYPE(MovePitchTo, engine::Behaviour)
  public:
    float targetPitch = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Unset;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<MovePitchTo>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// When it starts, tweens the rig's yaw by moveBy (linear unless told), always two frame ends later.
class MoveYawBy : public engine::Behaviour {
    PP_TYPE(MoveYawBy, engine::Behaviour)
  public:
    float moveBy = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Unset;
    bool waitForEndOfFrame = false;  // kept for stored content; the move always waits
    engine::Handle<CameraMultiTarget> cameraTarget;

    static void describe(engine::TypeBuilder<MoveYawBy>& t);

    // Adds to the rig's yaw at once; only once the component has moved.
    void moveYawBy(float amount);

  protected:
    void start() override;

  private:
    engine::Task doMoveAfterTwoFrames();
};

// Once the level has started (when active and enabled), tweens the rig's yaw to targetYaw; disabling puts
// the yaw back (restoreOnDisable) and stops the tween (killTweenOnDisable).
class MoveYawTo : public LevelStartAwareBehavior {
    PP_TYPE(MoveYawTo, LevelStartAwareBehavior)
  public:
    float targetYaw = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Unset;
    engine::TweenHandle tween;
    engine::Handle<engine::Camera> optionalCamera;
    bool killTweenOnDisable = true;
    bool restoreOnDisable = false;
    bool waitForEndOfFrame = false;
    float originalYaw = 0;

    static void describe(engine::TypeBuilder<MoveYawTo>& t);

    void initialize() override;

  protected:
    void onDisable() override;

  private:
    void move();
    engine::Task doMoveAtEndOfFrame();
    engine::Handle<CameraMultiTarget> moved_;  // the rig the move started on; none before
};

// When enabled, sets the rig's yaw; with restoreOnDisable disabling puts the old yaw back.
class SetYaw : public engine::Behaviour {
    PP_TYPE(SetYaw, engine::Behaviour)
  public:
    bool restoreOnDisable = false;
    float yaw = 0;
    float originalYaw = 0;
    engine::Handle<CameraMultiTarget> cameraTarget;

    static void describe(engine::TypeBuilder<SetYaw>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// Turns the rig's yaw by speed degrees per second while enabled (no wrapping).
class RotateYawConstantly : public engine::Behaviour {
    PP_TYPE(RotateYawConstantly, engine::Behaviour)
  public:
    engine::Handle<CameraMultiTarget> cameraMultiTarget;
    float speed = 0;
    engine::Handle<engine::Camera> optionalCamera;

    static void describe(engine::TypeBuilder<RotateYawConstantly>& t);

  protected:
    void start() override;
    void update() override;
};

// When enabled, brings the rig's yaw into 0..360 by whole turns (360 itself stays).
class ContainCameraYaw : public engine::Behaviour {
    PP_TYPE(ContainCameraYaw, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<ContainCameraYaw>&) {}
    // The yaw brought into 0..360 by whole turns; a value that is not finite becomes 0.
    static float containedYaw(float yaw);

  protected:
    void onEnable() override;
};

// At the end of the frame it starts in, puts the camera at its framing at once when it is more than 20
// units away from it.
class OrientCameraImmediatelyWhenFar : public engine::Behaviour {
    PP_TYPE(OrientCameraImmediatelyWhenFar, engine::Behaviour)
  public:
    static constexpr float kFarDistance = 20;

    static void describe(engine::TypeBuilder<OrientCameraImmediatelyWhenFar>&) {}

  protected:
    void start() override;

  private:
    engine::Task doOrientAtEndOfFrame();
};

// When enabled, tweens each of the rig's paddings by this component's amount.
class AddCameraPadding : public engine::Behaviour {
    PP_TYPE(AddCameraPadding, engine::Behaviour)
  public:
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingUp = 0;
    float paddingDown = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    std::vector<engine::TweenHandle> tweens;

    static void describe(engine::TypeBuilder<AddCameraPadding>& t);

  protected:
    void onEnable() override;
};

// When enabled, tweens the rig's paddings whose flag is set to this component's values.
class SetCameraPadding : public engine::Behaviour {
    PP_TYPE(SetCameraPadding, engine::Behaviour)
  public:
    bool setLeft = false;
    bool setRight = false;
    bool setUp = false;
    bool setDown = false;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingUp = 0;
    float paddingDown = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool killTweenOnDisable = false;
    std::vector<engine::TweenHandle> tweens;

    static void describe(engine::TypeBuilder<SetCameraPadding>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// When enabled, sets the rig's smooth time, after `delay` seconds of game time when above 0.
class SetCameraSmoothTime : public engine::Behaviour {
    PP_TYPE(SetCameraSmoothTime, engine::Behaviour)
  public:
    float smoothTime = 0.075f;
    float delay = 0;
    bool unassignOnDisable = false;
    float originalSmoothTime = 0;

    static void describe(engine::TypeBuilder<SetCameraSmoothTime>& t);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Task doSet(float wait);
    engine::Handle<CameraMultiTarget> rig_;
    engine::TaskHandle pending_;
};

// When enabled, sets the rig's largest damping speeds; unassignOnDisable puts the old ones back.
class SetCameraDampingSpeed : public engine::Behaviour {
    PP_TYPE(SetCameraDampingSpeed, engine::Behaviour)
  public:
    float maxPositionDampSpeed = CameraMultiTarget::kInfinity;
    float maxRotationDampSpeed = CameraMultiTarget::kInfinity;
    float previousMaxPositionDampSpeed = 0;
    float previousMaxRotationDampSpeed = 0;
    bool unassignOnDisable = false;

    static void describe(engine::TypeBuilder<SetCameraDampingSpeed>& t);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Handle<CameraMultiTarget> rig_;
};

// When enabled, tweens the main camera's field of view; unassignOnDisable puts the old one back.
class SetCameraFieldOfView : public engine::Behaviour {
    PP_TYPE(SetCameraFieldOfView, engine::Behaviour)
  public:
    float originalFieldOfView = 0;
    float duration = 0;
    float targetFieldOfView = 0;
    engine::Ease ease = engine::Ease::Unset;
    bool unassignOnDisable = false;

    static void describe(engine::TypeBuilder<SetCameraFieldOfView>& t);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Handle<engine::Camera> changed_;
};

// When enabled, sets when the rig moves the camera; restoreOnDisable puts the old moment back.
class SetCameraTargetUpdateType : public engine::Behaviour {
    PP_TYPE(SetCameraTargetUpdateType, engine::Behaviour)
  public:
    CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::Update;
    CameraMultiTarget::UpdateType originalUpdateType = CameraMultiTarget::UpdateType::Update;
    bool restoreOnDisable = true;

    static void describe(engine::TypeBuilder<SetCameraTargetUpdateType>& t);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Handle<CameraMultiTarget> rig_;
};

// When enabled, sets the layers a camera (the main one unless told) draws; restoreOnDisable puts them back.
class SetCameraCullingMask : public engine::Behaviour {
    PP_TYPE(SetCameraCullingMask, engine::Behaviour)
  public:
    engine::Handle<engine::Camera> optionalCamera;
    int cullingMask = 0;
    int originalCullingMask = 0;
    bool restoreOnDisable = true;

    static void describe(engine::TypeBuilder<SetCameraCullingMask>& t);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    bool assigned_ = false;
};

// When enabled, tweens the main camera's background colour.
class SetCameraColor : public engine::Behaviour {
    PP_TYPE(SetCameraColor, engine::Behaviour)
  public:
    engine::Color color;
    float duration = 0.5f;

    static void describe(engine::TypeBuilder<SetCameraColor>& t);

  protected:
    void onEnable() override;
};

// When created, becomes a child of the main camera's object, keeping its world pose.
class SetCameraAsParent : public engine::Behaviour {
    PP_TYPE(SetCameraAsParent, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<SetCameraAsParent>&) {}

  protected:
    void awake() override;
};

// When it starts, makes the main camera clear to a solid colour; restoreOnDisable puts the old mode back.
class EnableCameraSolidColor : public engine::Behaviour {
    PP_TYPE(EnableCameraSolidColor, engine::Behaviour)
  public:
    bool restoreOnDisable = true;
    engine::CameraClearFlags originalCameraClearFlags = engine::CameraClearFlags::Skybox;
    engine::Color color{0, 0, 0, 1};  // kept for stored content; the camera's own colour is used
    bool wasSet = false;

    static void describe(engine::TypeBuilder<EnableCameraSolidColor>& t);

  protected:
    void start() override;
    void onDisable() override;
};

// When it starts, makes the main camera clear to its sky box; disabled with restoreOnDisable it clears to a
// solid colour, whatever it did before.
class EnableSkybox : public engine::Behaviour {
    PP_TYPE(EnableSkybox, engine::Behaviour)
  public:
    bool restoreOnDisable = true;
    engine::CameraClearFlags originalCameraClearFlags = engine::CameraClearFlags::Skybox;
    bool wasSet = false;

    static void describe(engine::TypeBuilder<EnableSkybox>& t);

  protected:
    void start() override;
    void onDisable() override;
};
