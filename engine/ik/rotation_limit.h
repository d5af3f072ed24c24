// Rotation limits: components on a bone's object that keep its local rotation within a range, measured
// from the bone's default local rotation (read when the limit wakes, or again by
// setDefaultLocalRotation()). Solvers apply them after turning a bone.
//
// HingeRotationLimit lets the bone turn only about `axis` (given in the default rotation's frame): any
// other turn is removed, and with useLimits the angle is clamped to [min, max] degrees.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class RotationLimit : public Behaviour {
    PP_TYPE(RotationLimit, Behaviour)
  public:
    static void describe(TypeBuilder<RotationLimit>& t);

    Vector3 axis{1, 0, 0};

    // Limits the transform's local rotation; returns whether it changed.
    bool apply();
    // The limited form of a local rotation.
    Quaternion limit(Quaternion localRotation) const;
    void setDefaultLocalRotation();
    Quaternion defaultLocalRotation() const { return defaultLocalRotation_; }

  protected:
    RotationLimit() = default;
    void awake() override;
    // The limited form of a rotation relative to the default one.
    virtual Quaternion limitRelative(Quaternion relative) const = 0;

  private:
    Quaternion defaultLocalRotation_ = Quaternion::identity();
    bool defaultSet_ = false;
};

class HingeRotationLimit : public RotationLimit {
    PP_TYPE(HingeRotationLimit, RotationLimit)
  public:
    static void describe(TypeBuilder<HingeRotationLimit>& t);
    HingeRotationLimit() = default;

    bool useLimits = true;
    float min = -45;
    float max = 90;

    // The signed angle about `axis` of a rotation relative to the default one, in (-180, 180].
    float angleOf(Quaternion relative) const;

  protected:
    Quaternion limitRelative(Quaternion relative) const override;
};

}  // namespace engine
