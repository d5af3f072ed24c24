// The axis vocabulary of the spatial progress providers and guide points.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "game/util/VectorUtils.h"

class AxisUtils {
  public:
    // The unit vector of an axis; any value other than X and Y gives z.
    static engine::Vector3 toVector3(Axis axis);
    // The axis of the strictly largest component; ties go to X.
    static Axis toAxis(engine::Vector3 v);
    // The local unit axis (not rotated) whose turned form lies closest to the direction's line; ties
    // prefer x over y over z.
    static engine::Vector3 getAxisVectorToDirection(engine::Quaternion rotation, engine::Vector3 direction);
    static engine::Vector3 getAxisVectorToDirection(const engine::Transform& t, engine::Vector3 direction);
    static engine::Vector3 getAxisVectorToPoint(const engine::Transform& t, engine::Vector3 worldPosition);
    static Axis getAxisToDirection(const engine::Transform& t, engine::Vector3 direction);
    static Axis getAxisToPoint(const engine::Transform& t, engine::Vector3 worldPosition);

  private:
    static Axis ofUnitVector(engine::Vector3 v);
};
