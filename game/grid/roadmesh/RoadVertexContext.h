// The arrays a profiled band is written into, sized by the caller, with the write positions and the frame
// of the current path vertex.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

struct RoadVertexContext {
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<int> trianglesTop;
    std::vector<int> trianglesBottom;
    std::vector<int> trianglesSide;
    int offset = 0;     // next vertex to write
    int triOffset = 0;  // next triangle entry to write
    engine::Vector3 localRight;
    engine::Vector3 localUp;
    engine::Vector3 pathPointPosition;
};
