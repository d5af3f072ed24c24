// A Bézier path sampled into a polyline: the form that meshes, movers and agents read.
//
// Vertices are placed where the curve has turned by more than maxAngleError degrees since the previous
// vertex (turns under 0.05 degrees count as straight), never closer than minVertexSpacing to it (only the
// edge that ends the path may be shorter), and at every anchor the spacing allows. Both values 0 give the
// densest sampling (about ten vertices per world unit and at least sixteen per curved segment). Each vertex
// has a point, a unit tangent, a unit normal and a time in [0, 1]: its distance along the path divided by the
// length. A closed path does not repeat its first vertex; its last edge runs back to vertex 0, and time 1 is
// vertex 0 again.
//
// Frames: up() is the path's up vector (the plane normal of a planar path: +y for xz, -z for xy; +y for a
// 3D path). Every normal is the path's right-hand side, so cross(tangent, normal) is the local up. Planar
// normals are cross(up, tangent); 3D normals start as cross(up, tangent) and are carried along with
// rotation-minimising frames, the twist of a closed loop spread evenly over its length. The rotation at a
// point is Quaternion::lookRotation(direction, normal).
//
// Built relative to a transform, the path's points are local coordinates and every vertex, tangent, normal
// and the up vector come out in world space (the curve is transformed before it is sampled, so lengths and
// tangents stay exact under any scale).
//
// Guarantees: for finite input no NaN anywhere, also for duplicate points and for paths of length zero (these
// have two vertices at the same place, times 0 and 1, and a default tangent: +z, or +x for the xy plane, in
// the transform's frame). Queries with a distance or time outside the path follow their EndOfPathInstruction.
// Closest-point queries run on a bounding-box tree built with the path: about O(log n) per query.
// The type is immutable and cheap to copy (copies share their vertex data).
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/bezier/bezier_path.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// What a query beyond either end of the path answers.
enum class EndOfPathInstruction {
    Loop,     // wraps around: a distance past the end starts again from the beginning
    Reverse,  // ping-pongs: past the end it runs back towards the start
    Stop,     // clamps to the nearer end
};

// Position, rotation (unit length) and scale of the space the path's points are given in:
// world = position + rotation * (scale * local).
struct PathTransform {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation = Quaternion::identity();
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

struct PathClosestPoint {
    Vector3 point{};        // nearest point on the path
    float distance = 0.0f;  // its distance along the path
    float time = 0.0f;      // distance / length (0 on a path of length zero)
    int edge = 0;           // the vertex the nearest edge starts at
};

class VertexPath {
  public:
    static constexpr float kDefaultMaxAngleError = 0.3f;
    static constexpr float kDefaultMinVertexSpacing = 0.0f;

    explicit VertexPath(const BezierPath& path, float maxAngleError = kDefaultMaxAngleError,
                        float minVertexSpacing = kDefaultMinVertexSpacing);
    VertexPath(const BezierPath& path, const PathTransform& transform,
               float maxAngleError = kDefaultMaxAngleError,
               float minVertexSpacing = kDefaultMinVertexSpacing);
    // Only the affine part (the upper 3x4) of the matrix is used.
    VertexPath(const BezierPath& path, const Matrix4x4& localToWorld,
               float maxAngleError = kDefaultMaxAngleError,
               float minVertexSpacing = kDefaultMinVertexSpacing);

    int numPoints() const;
    bool isClosed() const;
    PathSpace space() const;
    Vector3 up() const;
    float length() const;
    // Box of the vertices.
    Bounds bounds() const;

    // Per vertex; indices outside 0 .. numPoints() - 1 throw std::out_of_range.
    Vector3 point(int index) const;
    Vector3 tangent(int index) const;
    Vector3 normal(int index) const;
    float time(int index) const;
    // Distance along the path from vertex 0.
    float cumulativeLength(int index) const;
    std::span<const Vector3> points() const;
    std::span<const Vector3> tangents() const;
    std::span<const Vector3> normals() const;
    std::span<const float> times() const;

    // Interpolated along the polyline. Time is a fraction of the length; distance is in world units.
    Vector3 getPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 getPointAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 getDirection(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 getDirectionAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 getNormal(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 getNormalAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quaternion getRotation(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quaternion getRotationAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // getPointAtDistance and getRotationAtDistance together, the place on the polyline found once.
    struct Pose {
        Vector3 point;
        Quaternion rotation;
    };
    Pose getPoseAtDistance(float d, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    // What a walker that queries near its last place keeps between queries: the edge it was on, where the
    // next search starts, and the turn of the last edge whose tangent and normal are the same at both ends
    // (the turn is then the same all along it). The answers are exactly those of the plain queries; a
    // cursor used on another path only costs a search.
    struct Cursor {
        int edge = -1;
        bool hasTurn = false;
        Vector3 turnTangent;
        Vector3 turnNormal;
        Quaternion turn;
    };
    Vector3 getPointAtDistance(float d, EndOfPathInstruction end, Cursor& cursor) const;
    Pose getPoseAtDistance(float d, EndOfPathInstruction end, Cursor& cursor) const;

    // Nearest point of the polyline to a world point.
    PathClosestPoint getClosest(Vector3 worldPoint) const;
    Vector3 getClosestPointOnPath(Vector3 worldPoint) const { return getClosest(worldPoint).point; }
    float getClosestDistanceAlongPath(Vector3 worldPoint) const { return getClosest(worldPoint).distance; }
    float getClosestTimeOnPath(Vector3 worldPoint) const { return getClosest(worldPoint).time; }

    // The time a query with this instruction reads: Loop wraps times outside [0, 1] (time 1 itself is the
    // end), Reverse ping-pongs, Stop clamps.
    static float applyEndInstruction(float t, EndOfPathInstruction end);

  private:
    struct Data;
    struct Place {
        int a;
        int b;
        float fraction;
    };

    // Affine map as its three column vectors and translation.
    using Affine = std::array<Vector3, 4>;
    struct FromAffine {};  // keeps this constructor out of overload resolution for braced public calls
    VertexPath(FromAffine, const BezierPath& path, const Affine& toWorld, float maxAngleError,
               float minVertexSpacing);
    Place locate(float t, EndOfPathInstruction end, int hint = -1) const;
    // The edge a distance in [0, length] lies on, starting at `hint` when it is an edge.
    int edgeAt(float distance, int hint) const;
    Vector3 pointAt(const Place& p) const;
    Quaternion rotationAt(const Place& p) const;
    Quaternion rotationAt(const Place& p, Cursor& cursor) const;
    float timeOfDistance(float d) const;

    std::shared_ptr<const Data> data_;
};

}  // namespace engine
