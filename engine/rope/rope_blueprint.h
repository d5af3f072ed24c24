// Rope blueprints: the rest shape of a rope as a path of control points, and the particles made from it.
//
// The path runs through its control points as cubic Bézier segments: from point i, leaving along its
// outTangent (an offset from the point), into point i + 1 along that point's inTangent. Coordinates are in
// the space of the rope's object. Edits take effect at once; flushEvents() rebuilds the arc-length table
// after a batch of edits.
//
// generate() lays particles at equal distances along the path: round(resolution × length / thickness) of
// them, at least 2 and at most kMaxParticles; the distance between neighbours is the rope's rest spacing.
// Each control point makes a particle group holding the particle nearest to it (in control-point order,
// named after the point). Particle masses and radii follow the control points' mass and thickness
// (radius = blueprint thickness × point thickness / 2). A path of length zero gives two particles at the
// same place with rest spacing 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

struct RopeControlPoint {
    Vector3 position;
    Vector3 inTangent;
    Vector3 outTangent;
    Vector3 normal{0, 1, 0};
    float mass = 0.1f;
    float rotationalMass = 0.1f;
    float thickness = 1;
    int filter = 0;
    Color color = Color::white();
    std::string name;
    static void describe(StructBuilder<RopeControlPoint>& b);
};

class RopePath {
  public:
    void addControlPoint(Vector3 position, Vector3 inTangent, Vector3 outTangent, Vector3 normal, float mass,
                         float rotationalMass, float thickness, int filter, Color color, std::string name);
    void addControlPoint(const RopeControlPoint& point);
    void clear();
    int controlPointCount() const { return int(points.size()); }
    const RopeControlPoint& controlPoint(int index) const { return points.at(size_t(index)); }
    void flushEvents();

    // Arc length of the path.
    float length() const;
    // The point at an arc length along the path (clamped to the ends), and the control-point parameter
    // there (i + fraction within segment i).
    Vector3 pointAtDistance(float distance, float* controlParameter = nullptr) const;
    // Arc length at control point i.
    float distanceAtControlPoint(int index) const;

    std::vector<RopeControlPoint> points;
    static void describe(StructBuilder<RopePath>& b) { b.field("points", &RopePath::points); }

  private:
    void rebuild() const;
    Vector3 evaluate(int segment, float t) const;
    mutable std::vector<float> table_;   // arc length at each sample
    mutable std::vector<float> params_;  // control parameter of each sample
    mutable std::vector<Vector3> samples_;
    mutable size_t builtFor_ = size_t(-1);
    mutable uint64_t builtHash_ = 0;
};

struct ParticleGroup {
    std::string name;
    std::vector<int> particleIndices;
};

class RopeBlueprint : public DataAsset {
    PP_TYPE(RopeBlueprint, DataAsset)
  public:
    static void describe(TypeBuilder<RopeBlueprint>& t);
    RopeBlueprint() = default;

    static constexpr int kMaxParticles = 1000;

    float thickness = 0.1f;
    float resolution = 0.5f;
    RopePath path;

    void generate();
    bool isGenerated() const { return generated_; }

    int particleCount() const { return int(positions_.size()); }
    const std::vector<Vector3>& restPositions() const { return positions_; }
    const std::vector<float>& masses() const { return masses_; }
    const std::vector<float>& radii() const { return radii_; }
    const std::vector<ParticleGroup>& groups() const { return groups_; }
    // Distance between neighbouring particles at rest.
    float restSpacing() const { return spacing_; }
    float restLength() const { return spacing_ * float(positions_.size() > 1 ? positions_.size() - 1 : 0); }
    // Grows with every generate().
    uint32_t version() const { return version_; }

  private:
    std::vector<Vector3> positions_;
    std::vector<float> masses_, radii_;
    std::vector<ParticleGroup> groups_;
    float spacing_ = 0;
    bool generated_ = false;
    uint32_t version_ = 0;
};

}  // namespace engine
