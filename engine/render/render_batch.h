// What renderers hand the software renderer for one camera: batches of triangles with a transform,
// per-vertex data and a material. Arrays are borrowed from the renderer (its mesh or its own scratch
// buffers) and must stay valid until the camera has drawn.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Material;
class Renderer;

// The camera a batch is built for (billboards and camera-facing lines need it).
struct RenderView {
    Vector3 position;
    Vector3 forward{0, 0, 1};
    Vector3 up{0, 1, 0};
    Vector3 right{1, 0, 0};
    bool orthographic = false;
};

struct GeometryBatch {
    const Renderer* renderer = nullptr;
    Matrix4x4 localToWorld = Matrix4x4::identity();
    const std::vector<Vector3>* positions = nullptr;
    const std::vector<Vector3>* normals = nullptr;  // null or empty: unlit
    const std::vector<Vector2>* uv = nullptr;
    const std::vector<Color>* colors = nullptr;  // multiplied with the material colour
    const std::vector<int>* indices = nullptr;   // triangles
    const Material* material = nullptr;          // null: white, unlit, opaque
    bool cullBackFaces = true;
    int sortingOrder = 0;
    Vector3 sortCenter;  // world-space point used for ordering
    // Above 0: the batch is drawn as an outline hull instead, its back faces only, grown this far (world
    // units) away from sortCenter, flat in outlineColor.
    float outlineWidth = 0;
    Color outlineColor;
};

}  // namespace engine
