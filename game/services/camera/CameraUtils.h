// Camera operations of the game: blending the rig between definitions, fitting the main camera to a
// rectangle or a box, facing an object, and tweening the rig's yaw.
#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

class CameraMultiTarget;
class CameraMultiTargetDefinition;

class CameraUtils {
  public:
    // Blends the rig of from's camera between two definitions at time (clamped to 0..1): with the same
    // objects the angles, paddings, smooth time and field of view are interpolated; with different ones
    // `from` is assigned and the rig fades towards `to` (or `to` is assigned at 1).
    static void blendCamera(float time, CameraMultiTargetDefinition* from, CameraMultiTargetDefinition* to);
    // Writes the blend of the angles, paddings and smooth time into `current`; its field of view and
    // objects stay as they are.
    static void blendCamera(float time, const CameraMultiTargetDefinition& from,
                            const CameraMultiTargetDefinition& to, CameraMultiTargetDefinition& current);

    // The distances at which a half-width `width` fills the view horizontally and a half-height
    // `height` fills it vertically.
    static engine::Vector2 calculateLimits(const engine::Camera& aCam, float width, float height);
    static float calculateLimit(const engine::Camera& aCam, float radius);
    // Where the main camera sees a width x height rectangle at the origin whole, under its own pitch.
    static engine::Vector3 getCameraPositionForBounds(float width, float height);
    static void cameraToPlaneParallelToCameraPlane(float width, float height);
    static void cameraToBounds(const engine::Bounds& bounds);
    // Puts toOrient `distance` from fromObject towards toObject, looking that way.
    static void orientToFaceObject(engine::Transform& toOrient, const engine::Transform& fromObject,
                                   const engine::Transform& toObject, float distance);
    // The rig on the main camera's object; none without a main camera or without a rig there.
    static CameraMultiTarget* mainCameraRig();
    // The rig of `optionalCamera`, or of the main camera when it is none.
    static CameraMultiTarget* cameraRig(const engine::Camera* optionalCamera);

    // A tween of the yaw of cam's rig, bound to the rig (none without a rig).
    static engine::TweenHandle doYawTo(const engine::Camera& cam, float endValue, float duration);
};
