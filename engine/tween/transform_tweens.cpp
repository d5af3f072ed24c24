/*
 * Turns a transform, an end value and a duration into a TweenerDef and hands it to createTweener,
 * which stores it in a slot. The public functions at the bottom pick an accessor struct and an
 * error name, then call a template helper. A helper checks for null, starts from baseDef, binds
 * the accessor's get and set, selects a plugin if plain interpolation is not enough, and finishes
 * with create. The null check has to come first because the definition captures the raw pointer.
 * The accessor struct alone decides whether a tween drives the world or the local property.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>
#include <string>

namespace engine::tween {
namespace {

using tween_detail::Plugin;
using tween_detail::TweenerDef;
using tween_detail::ValueTraits;
using tween_detail::ValueType;

// Consumes def: its accessors are moved into the new slot, so a caller must not use the definition
// again. Snapping is applied through the handle once the slot exists, as the definition is not
// given it here.
TweenHandle create(TweenerDef& def, bool snapping = false) {
    TweenHandle h(tween_detail::createTweener(std::move(def)));
    if (snapping) h.setSnapping();
    return h;
}

// Sets what all tweens in this file share. The plugin is left at its default, which the vector and
// axis tweens keep and the other helpers replace.
TweenerDef baseDef(Transform* t, ValueType type, float duration) {
    TweenerDef def;
    def.target = t;
    def.checkTarget = true;  // the accessors hold a raw pointer: never call them on a dead transform
    def.type = type;
    def.duration = duration;
    return def;
}

// Accessors of one transform property; each captures only the transform pointer.
struct Position {
    static Vector3 get(Transform* t) { return t->position(); }
    static void set(Transform* t, Vector3 v) { t->setPosition(v); }
};
// Same shape as Position, so a helper template can take either one. The static get and set are all
// that bind needs.
struct LocalPosition {
    static Vector3 get(Transform* t) { return t->localPosition(); }
    static void set(Transform* t, Vector3 v) { t->setLocalPosition(v); }
};
struct LocalScale {
    static Vector3 get(Transform* t) { return t->localScale(); }
    static void set(Transform* t, Vector3 v) { t->setLocalScale(v); }
};
struct Rotation {
    static Quaternion get(Transform* t) { return t->rotation(); }
    static void set(Transform* t, Quaternion q) { t->setRotation(q); }
};
struct LocalRotation {
    static Quaternion get(Transform* t) { return t->localRotation(); }
    static void set(Transform* t, Quaternion q) { t->setLocalRotation(q); }
};

// T is deduced from the return type of P::get. The call with nullptr sits inside decltype and is
// never executed, so no transform is touched. Callers name P only, and the getter and setter then
// agree on the value type.
template <class P, class T = decltype(P::get(nullptr))>
void bind(TweenerDef& def, Transform* t) {
    def.get = tween_detail::makeGetter<T>([t] { return P::get(t); });
    def.set = tween_detail::makeSetter<T>([t](T v) { P::set(t, v); });
}

// Moves all three components to the end value. The end is packed into the definition's generic
// Value storage, the same form in which the start and current values are handled.
template <class P>
TweenHandle vectorTo(Transform* t, const char* what, Vector3 end, float duration, bool snapping) {
    if (!t) return Tweens::missingTarget(what);
    TweenerDef def = baseDef(t, ValueType::Vector3, duration);
    bind<P>(def, t);
    ValueTraits<Vector3>::pack(end, def.end);
    return create(def, snapping);
}

// Drives one component while the accessors still read and write the whole vector.
template <class P>
TweenHandle axisTo(Transform* t, const char* what, int axis, float end, float duration, bool snapping) {
    if (!t) return Tweens::missingTarget(what);
    TweenerDef def = baseDef(t, ValueType::Vector3, duration);
    bind<P>(def, t);
    // The channel says which component is driven: 0 is x, 1 is y, 2 is z. The end value goes into
    // v[0] whatever the axis, so moveY to 5 has channel 1 and v[0] = 5, not v[1] = 5.
    def.channel = axis;
    def.end.v[0] = end;
    return create(def, snapping);
}

// Here the end holds a change, not a destination. AddVector applies that change on top of the
// current value, which is what lets several of these tweens run on one transform.
template <class P>
TweenHandle blendableMove(Transform* t, const char* what, Vector3 by, float duration, bool snapping) {
    if (!t) return Tweens::missingTarget(what);
    TweenerDef def = baseDef(t, ValueType::Vector3, duration);
    bind<P>(def, t);
    def.plugin = Plugin::AddVector;
    // Marks the start as supplied, so that the tween counts its own offset and does not take the
    // transform's present position as its start.
    def.startGiven = true;
    ValueTraits<Vector3>::pack(by, def.end);
    return create(def, snapping);
}

// Leaves the plugin choice to setEulerPlugin: the axis-add modes become an added rotation, other
// modes interpolate angles. Both still write quaternions through P, so the value type is
// Quaternion even though the caller gives degrees.
template <class P>
TweenHandle eulerTo(Transform* t, const char* what, Vector3 end, float duration, RotateMode mode) {
    if (!t) return Tweens::missingTarget(what);
    TweenerDef def = baseDef(t, ValueType::Quaternion, duration);
    bind<P>(def, t);
    tween_detail::setEulerPlugin(def, end, mode);
    return create(def);
}

template <class P>
TweenHandle quaternionTo(Transform* t, const char* what, Quaternion end, float duration) {
    if (!t) return Tweens::missingTarget(what);
    TweenerDef def = baseDef(t, ValueType::Quaternion, duration);
    bind<P>(def, t);
    def.plugin = Plugin::Slerp;
    // Normalised here because a caller may pass a quaternion of any length, while slerp is defined
    // between unit quaternions.
    ValueTraits<Quaternion>::pack(end.normalized(), def.end);
    return create(def);
}

// Shared by both blendable turns. Both write the world rotation; ownAxes only selects the axes
// about which the offset is applied. The caller's mode is used for wrapping the angles and is then
// replaced by one of the axis-add modes.
TweenHandle rotateBy(Transform* t, const char* what, Vector3 by, float duration, RotateMode mode,
                     bool ownAxes) {
    if (!t) return Tweens::missingTarget(what);
    // fmod keeps the sign, so 450 becomes 90 and -450 becomes -90. An exact 360 becomes 0, so
    // whole turns need FastBeyond360 or an axis-add mode, which skip this step.
    if (mode == RotateMode::Fast)
        by = {std::fmod(by.x, 360.0f), std::fmod(by.y, 360.0f), std::fmod(by.z, 360.0f)};
    TweenerDef def = baseDef(t, ValueType::Quaternion, duration);
    bind<Rotation>(def, t);
    tween_detail::setEulerPlugin(def, by, ownAxes ? RotateMode::LocalAxisAdd : RotateMode::WorldAxisAdd);
    return create(def);
}

// Passes power and jumps through as given; createTweener raises a jump count below 1 to 1.
template <class P>
TweenHandle jumpTo(Transform* t, const char* what, Vector3 end, float power, int jumps, float duration,
                   bool snapping) {
    if (!t) return Tweens::missingTarget(what);
    TweenerDef def = baseDef(t, ValueType::Vector3, duration);
    bind<P>(def, t);
    def.plugin = Plugin::Jump;
    ValueTraits<Vector3>::pack(end, def.end);
    def.jumpPower = power;
    def.jumps = jumps;
    return create(def, snapping);
}

template <class P>
TweenHandle pathThrough(Transform* t, const char* what, const std::vector<Vector3>& waypoints,
                        float duration) {
    if (!t) return Tweens::missingTarget(what);
    TweenerDef def = baseDef(t, ValueType::Vector3, duration);
    bind<P>(def, t);
    def.plugin = Plugin::Path;
    // Borrows the caller's array only until create runs. createTweener copies the points into the
    // slot, so the vector may be a temporary that dies after the call. An empty vector gives a
    // count of 0 and an empty copy.
    def.points = waypoints.data();
    def.pointCount = int(waypoints.size());
    return create(def);
}

}  // namespace

TweenHandle move(Transform* t, Vector3 end, float d, bool snap) {
    return vectorTo<Position>(t, "move", end, d, snap);
}
TweenHandle moveX(Transform* t, float end, float d, bool snap) {
    return axisTo<Position>(t, "moveX", 0, end, d, snap);
}
TweenHandle moveY(Transform* t, float end, float d, bool snap) {
    return axisTo<Position>(t, "moveY", 1, end, d, snap);
}
TweenHandle moveZ(Transform* t, float end, float d, bool snap) {
    return axisTo<Position>(t, "moveZ", 2, end, d, snap);
}
TweenHandle localMove(Transform* t, Vector3 end, float d, bool snap) {
    return vectorTo<LocalPosition>(t, "localMove", end, d, snap);
}
TweenHandle localMoveX(Transform* t, float end, float d, bool snap) {
    return axisTo<LocalPosition>(t, "localMoveX", 0, end, d, snap);
}
TweenHandle localMoveY(Transform* t, float end, float d, bool snap) {
    return axisTo<LocalPosition>(t, "localMoveY", 1, end, d, snap);
}
TweenHandle localMoveZ(Transform* t, float end, float d, bool snap) {
    return axisTo<LocalPosition>(t, "localMoveZ", 2, end, d, snap);
}

TweenHandle blendableMoveBy(Transform* t, Vector3 by, float d, bool snap) {
    return blendableMove<Position>(t, "blendableMoveBy", by, d, snap);
}
TweenHandle blendableLocalMoveBy(Transform* t, Vector3 by, float d, bool snap) {
    return blendableMove<LocalPosition>(t, "blendableLocalMoveBy", by, d, snap);
}

TweenHandle rotate(Transform* t, Vector3 end, float d, RotateMode mode) {
    return eulerTo<Rotation>(t, "rotate", end, d, mode);
}
TweenHandle localRotate(Transform* t, Vector3 end, float d, RotateMode mode) {
    return eulerTo<LocalRotation>(t, "localRotate", end, d, mode);
}
TweenHandle rotateQuaternion(Transform* t, Quaternion end, float d) {
    return quaternionTo<Rotation>(t, "rotateQuaternion", end, d);
}
TweenHandle localRotateQuaternion(Transform* t, Quaternion end, float d) {
    return quaternionTo<LocalRotation>(t, "localRotateQuaternion", end, d);
}
TweenHandle blendableRotateBy(Transform* t, Vector3 by, float d, RotateMode mode) {
    return rotateBy(t, "blendableRotateBy", by, d, mode, false);
}
TweenHandle blendableLocalRotateBy(Transform* t, Vector3 by, float d, RotateMode mode) {
    return rotateBy(t, "blendableLocalRotateBy", by, d, mode, true);
}

// Needs its own null check, since t->position() is read before quaternionTo could make one. The
// facing is worked out once, here: if the point or the transform moves later, the target rotation
// does not follow.
TweenHandle lookAt(Transform* t, Vector3 worldPoint, float d, Vector3 up) {
    if (!t) return Tweens::missingTarget("lookAt");
    return quaternionTo<Rotation>(t, "lookAt", Quaternion::lookRotation(worldPoint - t->position(), up), d);
}

TweenHandle scale(Transform* t, Vector3 end, float d) {
    return vectorTo<LocalScale>(t, "scale", end, d, false);
}
// Uniform scale is a whole-vector tween to the same number on each axis, so it also evens out a
// scale that was not uniform.
TweenHandle scale(Transform* t, float end, float d) {
    return vectorTo<LocalScale>(t, "scale", {end, end, end}, d, false);
}
TweenHandle scaleX(Transform* t, float end, float d) {
    return axisTo<LocalScale>(t, "scaleX", 0, end, d, false);
}
TweenHandle scaleY(Transform* t, float end, float d) {
    return axisTo<LocalScale>(t, "scaleY", 1, end, d, false);
}
TweenHandle scaleZ(Transform* t, float end, float d) {
    return axisTo<LocalScale>(t, "scaleZ", 2, end, d, false);
}

// Works on localPosition. setPunchPlugin also switches the ease to Linear, so the library default
// does not bend the swing.
TweenHandle punchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity, bool snap) {
    if (!t) return Tweens::missingTarget("punchPosition");
    TweenerDef def = baseDef(t, ValueType::Vector3, d);
    bind<LocalPosition>(def, t);
    tween_detail::setPunchPlugin(def, d, punch, vibrato, elasticity);
    return create(def, snap);
}

// Spreads one strength over the three axes and leaves the null check to the vector overload. A
// non-zero strength therefore shakes z as well; for a shake in the xy plane, call the vector
// overload with z = 0.
TweenHandle shakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snap,
                          bool fadeOut) {
    return shakePosition(t, d, Vector3{strength, strength, strength}, vibrato, randomness, snap, fadeOut);
}

// A z strength of exactly 0 makes createTweener mark the shake as planar.
TweenHandle shakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool snap,
                          bool fadeOut) {
    if (!t) return Tweens::missingTarget("shakePosition");
    TweenerDef def = baseDef(t, ValueType::Vector3, d);
    bind<LocalPosition>(def, t);
    tween_detail::setShakePlugin(def, d, strength, vibrato, randomness, fadeOut);
    return create(def, snap);
}

TweenHandle jump(Transform* t, Vector3 end, float power, int jumps, float d, bool snap) {
    return jumpTo<Position>(t, "jump", end, power, jumps, d, snap);
}
TweenHandle localJump(Transform* t, Vector3 end, float power, int jumps, float d, bool snap) {
    return jumpTo<LocalPosition>(t, "localJump", end, power, jumps, d, snap);
}

// The waypoints are read during this call only.
TweenHandle path(Transform* t, const std::vector<Vector3>& waypoints, float d) {
    return pathThrough<Position>(t, "path", waypoints, d);
}
TweenHandle localPath(Transform* t, const std::vector<Vector3>& waypoints, float d) {
    return pathThrough<LocalPosition>(t, "localPath", waypoints, d);
}

}  // namespace engine::tween
