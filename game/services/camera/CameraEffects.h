// Short-lived camera effects level content switches on: a trauma-based shake of the camera object, looping
// sways of the rig's angles and paddings, a field-of-view pulse, and a take-over that keeps the camera
// looking at one object. Shake and sways work through the rig's public settings or the camera object's
// local pose, so the rig keeps framing while they run; the look-at take-over disables the rig by default.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelStartAwareBehavior.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class CameraMultiTarget;

// Shakes the rig's object by Perlin noise scaled by the trauma, which falls by one per second; once it is
// spent the offsets are taken off again and the component disables itself. The start-up (the rig found,
// the trauma set) runs once per component, so enabling a finished shake again only shakes when
// InduceStress raised the trauma meanwhile.
class ShakeCamera : public engine::Behaviour {
    PP_TYPE(ShakeCamera, engine::Behaviour)
  public:
    // Added to the start trauma when strongOnAndroid is set, on every platform.
    static constexpr float kStrongTraumaBonus = 0.05f;
    // How fast the noise is sampled along time.
    static constexpr float kNoiseFrequency = 25;

    float trauma = 0;
    float _trauma = 1;
    engine::Vector3 _lastPosition;
    engine::Vector3 _lastRotation;
    float TraumaExponent = 1;
    engine::Vector3 MaximumAngularShake{5, 5, 5};
    engine::Vector3 MaximumTranslationShake{0.75f, 0.75f, 0.75f};
    engine::Handle<CameraMultiTarget> camera;
    bool strongOnAndroid = true;
    bool strongOniOS2 = true;  // kept for stored content; nothing reads it

    static void describe(engine::TypeBuilder<ShakeCamera>& t);

    // Adds to the trauma, kept within 0..1.
    void InduceStress(float Stress);
    engine::Transform* getTarget() const;

  protected:
    void start() override;
    void update() override;
    void onDisable() override;
};

// Once the level has started, sways the rig's yaw, pitch, roll and four paddings to their value plus a
// range and back, each over `duration`, for ever. Disabling kills the sways where they stand (with
// killTweenOnDisable): the rig keeps the values reached; restoreOnDisable is kept for stored content only.
class CameraPartyEffect : public LevelStartAwareBehavior {
    PP_TYPE(CameraPartyEffect, LevelStartAwareBehavior)
  public:
    float yawRange = 0;
    float pitchRange = 0;
    float rollRange = 0;
    float paddingRange = 0;
    float duration = 0;
    std::vector<engine::TweenHandle> tweens;
    engine::Handle<engine::Camera> optionalCamera;
    bool killTweenOnDisable = true;
    bool restoreOnDisable = false;
    bool waitForEndOfFrame = false;

    static void describe(engine::TypeBuilder<CameraPartyEffect>& t);

    void initialize() override;
    // A looping sway of one setting of the rig, appended to tweens.
    engine::TweenHandle createTween(CameraMultiTarget& rig, float CameraMultiTarget::*setting,
                                    float valueRange, float originalValue);

  protected:
    void onDisable() override;

  private:
    void build();
    engine::Task doBuildAtEndOfFrame();
};

// Once the level has started, sways the rig's yaw to originalYaw + yawRange and back, for ever.
class SwayCamera : public LevelStartAwareBehavior {
    PP_TYPE(SwayCamera, LevelStartAwareBehavior)
  public:
    float yawRange = 0;
    float duration = 0;
    engine::TweenHandle tween;
    engine::Handle<engine::Camera> optionalCamera;
    bool killTweenOnDisable = true;
    bool restoreOnDisable = false;
    bool waitForEndOfFrame = false;
    float originalYaw = 0;

    static void describe(engine::TypeBuilder<SwayCamera>& t);

    void initialize() override;

  protected:
    void onDisable() override;

  private:
    void sway();
    engine::Task doSwayAtEndOfFrame();
    engine::Handle<CameraMultiTarget> swayed_;  // the rig the sway started on; none before
};

// The same sway of the rig's pitch, started when the component starts.
class SwayPitch : public engine::Behaviour {
    PP_TYPE(SwayPitch, engine::Behaviour)
  public:
    float pitchRange = 0;
    float duration = 0;
    engine::TweenHandle tween;
    engine::Handle<engine::Camera> optionalCamera;
    bool killTweenOnDisable = true;
    bool restoreOnDisable = false;
    bool waitForEndOfFrame = false;
    float originalPitch = 0;

    static void describe(engine::TypeBuilder<SwayPitch>& t);

  protected:
    void start() override;
    void onDisable() override;

  private:
    void sway();
    engine::Task doSwayAtEndOfFrame();
    engine::Handle<CameraMultiTarget> swayed_;
};

// When enabled, pulses the main camera's field of view to targetFieldOfView and back, once. The rig writes
// the field of view at every step unless its lockFov is set, so the pulse shows only then. Disabling
// stops the pulse; with unassignOnDisable the original field of view is put back first.
class CameraFieldOfViewEffect : public engine::Behaviour {
    PP_TYPE(CameraFieldOfViewEffect, engine::Behaviour)
  public:
    float originalFieldOfView = 0;
    float duration = 0;
    float targetFieldOfView = 0;
    bool unassignOnDisable = false;

    static void describe(engine::TypeBuilder<CameraFieldOfViewEffect>& t);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Handle<engine::Camera> pulsed_;
    engine::TweenHandle pulse_;
};

// Keeps the main camera looking at focusedObject: by turning the camera itself (the rig disabled, with
// disableCameraTarget) or by setting the rig's pitch and yaw to the look angles. Without a focused object
// a frame does nothing. With a duration the component removes itself after it; either end gives the
// camera back to the rig.
class CameraKeepLookingAtObject : public engine::Behaviour {
    PP_TYPE(CameraKeepLookingAtObject, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> focusedObject;
    float speed = 1;
    float duration = 0;
    engine::Handle<CameraMultiTarget> cameraTarget;
    bool disableCameraTarget = true;

    static void describe(engine::TypeBuilder<CameraKeepLookingAtObject>& t);

  protected:
    void start() override;
    void update() override;
    void onDisable() override;
};
