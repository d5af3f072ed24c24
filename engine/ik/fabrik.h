// FABRIK: a chain of bones (root first, tip last; each a descendant of the one before) bent so that its
// tip reaches a world position. Each iteration lays the bone points back from the target, then walks the
// chain from its fixed root turning each bone towards its point and applying the bone's rotation limit
// (a RotationLimit on the bone's object, when useRotationLimits is on), so limits hold at every step.
//
// The target is ikPosition (world), or the `target` transform's position when set, blended from the tip's
// own position by ikPositionWeight (0 leaves the pose alone). A target beyond the chain's length stretches
// the chain straight towards it; bone lengths never change. Solving stops after maxIterations or once the
// tip is within `tolerance`. Bone lengths come from the pose of each solve. No NaN for any finite input:
// coincident points keep the bone's previous direction.
#pragma once

#include <vector>

#include "engine/ik/ik_component.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

class FabrikSolver {
  public:
    struct Bone {
        Handle<Transform> transform;
        static void describe(StructBuilder<Bone>& b) { b.field("transform", &Bone::transform); }
    };

    std::vector<Bone> bones;
    Vector3 ikPosition;
    Handle<Transform> target;
    int maxIterations = 10;
    float tolerance = 0.0001f;
    bool useRotationLimits = true;

    float getIKPositionWeight() const { return ikPositionWeight_; }
    // Clamped to 0..1.
    void setIKPositionWeight(float weight);
    Vector3 getIKPosition() const { return ikPosition; }
    void setIKPosition(Vector3 p) { ikPosition = p; }

    void setChain(const std::vector<Transform*>& chain);
    // Fewer than two live bones cannot be solved.
    bool isValid() const;
    // Tip position (the last bone), zero when invalid.
    Vector3 tipPosition() const;

    void solve();

    static void describe(StructBuilder<FabrikSolver>& b);

  private:
    float ikPositionWeight_ = 1;
};

class FABRIK : public IKComponent {
    PP_TYPE(FABRIK, IKComponent)
  public:
    static void describe(TypeBuilder<FABRIK>& t);
    FABRIK() = default;

    FabrikSolver solver;

    void solve() override;
    void restorePose() override;

  private:
    void captureDefaults();
    std::vector<ObjectId> defaultsFor_;
    std::vector<Quaternion> defaultRotations_;
    std::vector<Vector3> defaultPositions_;
};

}  // namespace engine
