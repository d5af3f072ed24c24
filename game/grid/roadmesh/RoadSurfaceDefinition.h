// A band cross-section given as a polyline (x sideways from the path, y up) with a thickness, for the
// stepped-platform generator. A ring is 4n + 4 vertices for n profile points: the profile on the left and
// on the right at the top, the same two at the bottom (height lower), then four side vertices. The caller
// sizes the context's arrays, fills its frame per ring and advances offset (by 4n + 4) and triOffset itself.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "game/grid/roadmesh/RoadVertexContext.h"

class RoadSurfaceDefinition : public engine::Behaviour {
    PP_TYPE(RoadSurfaceDefinition, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<RoadSurfaceDefinition>& t);

    std::vector<engine::Vector2> points;
    std::vector<engine::Vector2> normals;
    std::vector<engine::Vector2> uvs;
    float height = 0.0f;

    // One normal per point: (0, 1) for a single point, else the left perpendicular of the summed
    // neighbouring edges.
    void calculateNormals();
    // One ring at the context's offset; the offset is left where it was.
    void populateVertices(RoadVertexContext& context);
    // One group of n vertices in the given frame, then offset += n.
    void populateVertices(RoadVertexContext& context, engine::Vector3 localRight, engine::Vector3 localUp,
                          engine::Vector2 pointOffset);
    void populateVertex(RoadVertexContext& context, engine::Vector3 point, engine::Vector3 normal);
    engine::Vector3 getLastPoint(const RoadVertexContext& context) const;
    // The top and bottom faces between the ring at offset and the next one, from triOffset on.
    void populateTriangles(RoadVertexContext& context);

    engine::Vector3 getRightTopPoint(const std::vector<engine::Vector3>& verts, int offset) const;
    engine::Vector3 getLeftTopPoint(const std::vector<engine::Vector3>& verts, int offset) const;
    engine::Vector3 getRightBottomPoint(const std::vector<engine::Vector3>& verts, int offset) const;
    engine::Vector3 getLeftBottomPoint(const std::vector<engine::Vector3>& verts, int offset) const;
};
