/*
 * Writes rings of vertices for a profile polyline, and the top and bottom triangles that join two
 * rings, into arrays held by a RoadVertexContext. The ring overload of populateVertices()
 * recomputes the normals, then places the profile four times through the group overload, which
 * moves the context's offset along. It puts the offset back at the end, so populateTriangles() can
 * be called for the same ring. Both need at least one profile point and arrays that are already
 * large enough.
 */
#include "game/grid/roadmesh/RoadSurfaceDefinition.h"

using engine::Vector2;
using engine::Vector3;

void RoadSurfaceDefinition::describe(engine::TypeBuilder<RoadSurfaceDefinition>& t) {
    t.field("points", &RoadSurfaceDefinition::points)
        .field("normals", &RoadSurfaceDefinition::normals)
        .field("uvs", &RoadSurfaceDefinition::uvs)
        .field("height", &RoadSurfaceDefinition::height);
}

void RoadSurfaceDefinition::calculateNormals() {
    normals.clear();
    if (points.size() == 1) {
        normals.push_back({0.0f, 1.0f});
        return;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 d = Vector2::zero();
        if (i > 0) d = d + (points[i] - points[i - 1]);
        if (i + 1 < points.size()) d = d + (points[i + 1] - points[i]);
        const float length = d.magnitude();
        // Coinciding neighbours leave no direction, so their normal becomes zero instead of a
        // division by zero. For (0, 0), (1, 0), (1, 1) the middle point sums to (1, 1) and gets
        // about (-0.71, 0.71).
        d = length > 0.00001f ? d / length : Vector2::zero();
        normals.push_back({-d.y, d.x});
    }
}

void RoadSurfaceDefinition::populateVertices(RoadVertexContext& context, Vector3 right, Vector3 up,
                                             Vector2 pointOffset) {
    // A non-zero offset marks an underside group, whose normals are flipped to face away from the
    // top. With height 0 there is no offset and they are not flipped.
    const bool negate = pointOffset.sqrMagnitude() >= 9.9999994e-11f;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 p = points[i];
        Vector2 m = i < normals.size() ? normals[i] : Vector2::zero();
        if (negate) m = -m;
        const size_t at = size_t(context.offset) + i;
        context.verts[at] =
            right * (pointOffset.x + p.x) + up * (pointOffset.y + p.y) + context.pathPointPosition;
        context.normals[at] = right * m.x + up * m.y;
    }
    context.offset += int(points.size());
}

void RoadSurfaceDefinition::populateVertex(RoadVertexContext& context, Vector3 point, Vector3 normal) {
    context.verts[size_t(context.offset)] = point;
    context.normals[size_t(context.offset)] = normal;
    ++context.offset;
}

Vector3 RoadSurfaceDefinition::getLastPoint(const RoadVertexContext& context) const {
    return context.verts[size_t(context.offset - 1)];
}

void RoadSurfaceDefinition::populateVertices(RoadVertexContext& context) {
    calculateNormals();
    const int start = context.offset;
    const Vector3 right = context.localRight;
    const Vector3 up = context.localUp;
    populateVertices(context, -right, up, {0.0f, 0.0f});
    // Has to be read before the next group is written, because getLastPoint() looks just behind
    // the moving offset.
    const Vector3 last1 = getLastPoint(context);
    populateVertices(context, right, up, {0.0f, 0.0f});
    const Vector3 last2 = getLastPoint(context);
    populateVertices(context, -right, up, {0.0f, -height});
    const Vector3 last3 = getLastPoint(context);
    populateVertices(context, right, up, {0.0f, -height});
    const Vector3 last4 = getLastPoint(context);
    // The last profile point of each group is stored again with a sideways normal, for the side
    // faces. For n = 3 the groups take slots 0 to 11 and these four take 12 to 15.
    populateVertex(context, last1, -right);
    populateVertex(context, last2, right);
    populateVertex(context, last3, -right);
    populateVertex(context, last4, right);
    context.offset = start;
}

void RoadSurfaceDefinition::populateTriangles(RoadVertexContext& context) {
    const int n = int(points.size());
    const int o = context.offset;
    // The following ring must start right behind this one, 4n + 4 vertices on. Only indices are
    // computed, so its vertices need not be filled in yet.
    const int next = o + 4 * n + 4;
    const auto writer = [&context](std::vector<int>& list) {
        // Each writer has its own cursor copied from triOffset, so both lists are filled from the
        // same position and triOffset itself stays put. Each list receives 12n - 6 entries, 30 for
        // n = 3.
        return [&list, at = context.triOffset](std::initializer_list<int> entries) mutable {
            for (int e : entries)
                list[size_t(at++)] = e;
        };
    };
    auto top = writer(context.trianglesTop);
    // Joins the first points of the two mirrored halves across the middle; a one-point profile
    // gets just this quad.
    top({o, next, o + n, o + n, next, next + n});
    for (int j = 0; j + 1 < n; ++j)
        top({next + j + 1, next + j, o + j, o + j, o + j + 1, next + j + 1});
    // This half is a mirror image of the other, so the winding is reversed to keep both facing the
    // same way.
    for (int j = 0; j + 1 < n; ++j)
        top({o + n + j, next + n + j, next + n + j + 1, next + n + j + 1, o + n + j + 1, o + n + j});
    auto bottom = writer(context.trianglesBottom);
    bottom({o + 3 * n, next + 2 * n, o + 2 * n, next + 3 * n, next + 2 * n, o + 3 * n});
    for (int j = 0; j + 1 < n; ++j)
        bottom({o + 2 * n + j, next + 2 * n + j, next + 2 * n + j + 1, next + 2 * n + j + 1,
                o + 2 * n + j + 1, o + 2 * n + j});
    for (int j = 0; j + 1 < n; ++j)
        bottom({next + 3 * n + j + 1, next + 3 * n + j, o + 3 * n + j, o + 3 * n + j, o + 3 * n + j + 1,
                next + 3 * n + j + 1});
}

// These four getters take a ring's start offset and return the last profile point of its four
// groups in storage order: with n = 3 and offset 16 they read vertices 18, 21, 24 and 27.
Vector3 RoadSurfaceDefinition::getRightTopPoint(const std::vector<Vector3>& verts, int offset) const {
    return verts[size_t(offset + int(points.size()) - 1)];
}
Vector3 RoadSurfaceDefinition::getLeftTopPoint(const std::vector<Vector3>& verts, int offset) const {
    return verts[size_t(offset + 2 * int(points.size()) - 1)];
}
Vector3 RoadSurfaceDefinition::getRightBottomPoint(const std::vector<Vector3>& verts, int offset) const {
    return verts[size_t(offset + 3 * int(points.size()) - 1)];
}
Vector3 RoadSurfaceDefinition::getLeftBottomPoint(const std::vector<Vector3>& verts, int offset) const {
    return verts[size_t(offset + 4 * int(points.size()) - 1)];
}

PP_TYPE_IMPL(RoadSurfaceDefinition)
