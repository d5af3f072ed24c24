// Tween shortcuts on transforms: move, rotate, scale, look-at, punch, shake, jump and path. Each tween is
// bound to the transform (its target), checks it is alive before every read and write whatever the safe
// mode, and is found by Tweens::kill(transform). A null transform logs an error and gives an empty
// handle. World variants work on position and rotation, local ones on localPosition and localRotation.
#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine::tween {

TweenHandle move(Transform* t, Vector3 end, float duration, bool snapping = false);
TweenHandle moveX(Transform* t, float end, float duration, bool snapping = false);
TweenHandle moveY(Transform* t, float end, float duration, bool snapping = false);
TweenHandle moveZ(Transform* t, float end, float duration, bool snapping = false);
TweenHandle localMove(Transform* t, Vector3 end, float duration, bool snapping = false);
TweenHandle localMoveX(Transform* t, float end, float duration, bool snapping = false);
TweenHandle localMoveY(Transform* t, float end, float duration, bool snapping = false);
TweenHandle localMoveZ(Transform* t, float end, float duration, bool snapping = false);

// Blendable moves add their change to wherever the object is, so several of them (and other code) can
// move one object at once; each moves it by `by` in total.
TweenHandle blendableMoveBy(Transform* t, Vector3 by, float duration, bool snapping = false);
TweenHandle blendableLocalMoveBy(Transform* t, Vector3 by, float duration, bool snapping = false);

// To Euler angles (degrees). Fast and FastBeyond360 interpolate the angles; the axis-add modes turn by
// the angles as an offset (see RotateMode).
TweenHandle rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle localRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// To a rotation, along the shorter arc. Relative composes: end = start * given.
TweenHandle rotateQuaternion(Transform* t, Quaternion end, float duration);
TweenHandle localRotateQuaternion(Transform* t, Quaternion end, float duration);
// Blendable turns by Euler angles: rotateBy about the world axes, localRotateBy about the object's own
// axes; several add up. Fast brings each angle within one turn (never more than 360 degrees: 450 turns
// 90); FastBeyond360 (or an axis-add mode) turns by the angles as given.
TweenHandle blendableRotateBy(Transform* t, Vector3 byEuler, float duration,
                              RotateMode mode = RotateMode::Fast);
TweenHandle blendableLocalRotateBy(Transform* t, Vector3 byEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
// Turns (world rotation) to face `worldPoint` from where the transform stands when the tween is made.
TweenHandle lookAt(Transform* t, Vector3 worldPoint, float duration, Vector3 up = Vector3::up());

// Local scale.
TweenHandle scale(Transform* t, Vector3 end, float duration);
TweenHandle scale(Transform* t, float end, float duration);
TweenHandle scaleX(Transform* t, float end, float duration);
TweenHandle scaleY(Transform* t, float end, float duration);
TweenHandle scaleZ(Transform* t, float end, float duration);

// Punch and shake the local position (see Tweens::punch and Tweens::shake); the object ends where it
// started.
TweenHandle punchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                          bool snapping = false);
TweenHandle shakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle shakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);

// Straight to `end` (eased), with `jumps` hops of height `power` on the way.
TweenHandle jump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping = false);
TweenHandle localJump(Transform* t, Vector3 end, float power, int jumps, float duration,
                      bool snapping = false);

// From where the object is through the waypoints in straight segments, at constant speed along the whole
// path (the ease shapes progress along its length). Relative makes the waypoints offsets from the start.
TweenHandle path(Transform* t, const std::vector<Vector3>& waypoints, float duration);
TweenHandle localPath(Transform* t, const std::vector<Vector3>& waypoints, float duration);

}  // namespace engine::tween
