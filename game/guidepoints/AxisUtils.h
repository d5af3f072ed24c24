// The axis vocabulary of the spatial progress providers and guide points.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "game/util/VectorUtils.h"

class AxisUtils {
  public:
    // The unit vector of an axis; any value other than X and Y gives z.
    static engine::Vector3 ToVector3(Axis axis);
    // The axis of the strictly largest component; ties go to X.
    static Axis ToAxis(engine::Vector3 v);
    // The local unit axis (not rotated) whose turned form lies closest to the direction's line; ties
    // prefer x over y over z.
    static engine::Vector3 GetAxisVectorToDirection(engine::Quaternion rotation, engine::Vector3 direction);
    static engine::Vector3 GetAxisVectorToDirection(const engine::Transform& t, engine::Vector3 direction);
    static engine::Vector3 GetAxisVectorToPoint(const engine::Transform& t, engine::Vector3 worldPosition);
    static Axis GetAxisToDirection(const engine::Transform& t, engine::Vector3 direction);
    static Axis GetAxisToPoint(const engine::Transform& t, engine::Vector3 worldPosition);

  private:
    static Axis ofUnitVector(engine::Vector3 v);
};
