// Small vector operations shared by the behaviours.
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/field_codec.h"

enum class Axis { X = 0, Y = 1, Z = 2 };
PP_ENUM(Axis, {Axis::X, "X"}, {Axis::Y, "Y"}, {Axis::Z, "Z"})

class VectorUtils {
  public:
    // (0, vector.y) when delta.x is about 0; else (vector.x, 0) when delta.y is about 0; else the
    // larger-magnitude component of vector alone, y winning ties.
    static engine::Vector2 snapToStraightLine(engine::Vector2 vector, engine::Vector3 delta);
    static engine::Vector3 divideBy(engine::Vector3 v, engine::Vector3 dividedBy);
    static engine::Vector3 multiply(engine::Vector3 v, engine::Vector3 dividedBy);
    // 1 on the axes the direction does not use (its exactly-zero components), 0 elsewhere.
    static engine::Vector3 getInvertedDirection(engine::Vector3 direction);
    // The unit vector of an axis; zero for any other value.
    static engine::Vector3 getVectorForAxis(Axis axis);
    // The component of an axis; 0 for any other value.
    static float getValueForAxis(engine::Vector3 v, Axis axis);
    // Sets the component of an axis; any other value leaves the vector as it is.
    static void setValueForAxis(engine::Vector3& v, Axis axis, float value);
};
