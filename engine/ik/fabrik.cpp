/*
 * Turns the bones of a transform chain so that its last one approaches a goal, without setting any
 * positions. Each pass of `FabrikSolver::solve` plans points backward from the goal, then turns
 * the real bones from the root outward and reads the resulting positions back, so rotation limits
 * influence the next pass. The FABRIK component wraps the solver and remembers the bones' local
 * pose, so that `restorePose` can put it back.
 */
#include "engine/ik/fabrik.h"

#include <cmath>

#include "engine/ik/rotation_limit.h"
#include "engine/math/quaternion.h"

namespace engine {

namespace {

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Unit direction from a to b, or `fallback` when they coincide.
Vector3 direction(Vector3 a, Vector3 b, Vector3 fallback) {
    const Vector3 d = (b - a).normalized();
    return d == Vector3::zero() ? fallback : d;
}

}  // namespace

void FabrikSolver::describe(StructBuilder<FabrikSolver>& b) {
    b.field("bones", &FabrikSolver::bones)
        .field("ikPosition", &FabrikSolver::ikPosition)
        .field("ikPositionWeight", &FabrikSolver::ikPositionWeight_)
        .field("target", &FabrikSolver::target)
        .field("maxIterations", &FabrikSolver::maxIterations)
        .field("tolerance", &FabrikSolver::tolerance)
        .field("useRotationLimits", &FabrikSolver::useRotationLimits);
}

void FabrikSolver::setIKPositionWeight(float weight) {
    // A weight that is not finite becomes 0, which makes `solve` leave the chain alone.
    ikPositionWeight_ = std::isfinite(weight) ? mathf::clamp01(weight) : 0.f;
}

void FabrikSolver::setChain(const std::vector<Transform*>& chain) {
    bones.clear();
    for (Transform* t : chain)
        bones.push_back({Handle<Transform>(t)});
}

bool FabrikSolver::isValid() const {
    // A single bone has no child to aim, and the solver's arrays of n - 1 segments count on at
    // least two.
    if (bones.size() < 2) return false;
    for (const Bone& b : bones)
        if (!b.transform.get()) return false;
    return true;
}

Vector3 FabrikSolver::tipPosition() const {
    return isValid() ? bones.back().transform->position() : Vector3{};
}

void FabrikSolver::solve() {
    if (!isValid()) return;
    // Clamped again because `describe` hands out the field itself rather than the setter.
    const float weight = mathf::clamp01(ikPositionWeight_);
    if (!(weight > 0.f)) return;
    const size_t n = bones.size();
    std::vector<Transform*> t(n);
    for (size_t i = 0; i < n; ++i)
        t[i] = bones[i].transform.get();

    Vector3 goal = target.get() ? target->position() : ikPosition;
    // One NaN or infinite coordinate would otherwise spread into the rotations of the chain.
    if (!finite(goal)) return;
    const Vector3 tip = t[n - 1]->position();
    // The weight moves the goal, not the finished pose: with the tip at x 0, a goal at x 4 and
    // weight 0.25, the chain aims for x 1.
    goal = Vector3::lerp(tip, goal, weight);

    std::vector<Vector3> p(n), rest(n - 1);
    std::vector<float> length(n - 1);
    for (size_t i = 0; i < n; ++i)
        p[i] = t[i]->position();
    float total = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        // Measured anew on each solve, so changes in scale or bone offsets are followed.
        length[i] = Vector3::distance(p[i], p[i + 1]);
        rest[i] = direction(p[i], p[i + 1], t[i]->rotation() * Vector3::forward());
        total += length[i];
    }
    const Vector3 root = p[0];

    // Turns bone i so that its child lies towards `point`, limits it, and reads the child's place back.
    auto aim = [&](size_t i, Vector3 point) {
        // Uses current transform positions, because turning an earlier bone has already moved this
        // one.
        const Vector3 from = t[i + 1]->position() - t[i]->position();
        const Vector3 to = point - t[i]->position();
        // Vectors shorter than a millionth of a unit give no usable direction, so the bone keeps
        // its rotation. The turn is multiplied on the left because it is in world space.
        if (from.sqrMagnitude() > 1e-12f && to.sqrMagnitude() > 1e-12f)
            t[i]->setRotation((Quaternion::fromToRotation(from, to) * t[i]->rotation()).normalized());
        if (useRotationLimits)
            if (auto* limit = t[i]->gameObject().getComponent<RotationLimit>();
                limit && limit->isActiveAndEnabled())
                limit->apply();
        // Read after the limit, which may have kept the child away from `point`; the next bone
        // must start from where it really is.
        p[i + 1] = t[i + 1]->position();
    };

    // Segments of 2 and 1 reach 3, so a goal at distance 3 or more takes this branch. One pass is
    // enough, as `aim` updates each `p[i + 1]` before it is used.
    if (Vector3::distance(root, goal) >= total) {
        // Out of reach: the chain points straight at the goal.
        for (size_t i = 0; i + 1 < n; ++i)
            aim(i, p[i] + direction(p[i], goal, rest[i]) * length[i]);
        return;
    }
    const int iterations = maxIterations > 0 ? maxIterations : 1;
    for (int k = 0; k < iterations; ++k) {
        // Backward: from the goal towards the root.
        std::vector<Vector3> q = p;
        // Pinning the tip lets `q[0]` drift off the root; the forward pass never reads it and
        // starts from `p[0]`.
        q[n - 1] = goal;
        for (size_t i = n - 1; i-- > 0;)
            q[i] = q[i + 1] + direction(q[i + 1], q[i], -rest[i]) * length[i];
        // Forward: from the fixed root, turning the bones themselves.
        for (size_t i = 0; i + 1 < n; ++i) {
            const Vector3 d = direction(p[i], q[i + 1], rest[i]);
            aim(i, p[i] + d * length[i]);
        }
        // Tested after a full pass, so even a chain already at its goal is processed once.
        if (Vector3::distance(p[n - 1], goal) <= tolerance) break;
    }
}

void FABRIK::describe(TypeBuilder<FABRIK>& t) {
    t.field("solver", &FABRIK::solver);
}

void FABRIK::captureDefaults() {
    std::vector<ObjectId> ids;
    for (const auto& b : solver.bones)
        ids.push_back(b.transform.id());
    // The same bones in the same order keep the pose captured first, however they have moved
    // since; a changed list captures afresh.
    if (ids == defaultsFor_) return;
    defaultsFor_ = ids;
    defaultRotations_.clear();
    defaultPositions_.clear();
    for (const auto& b : solver.bones) {
        const Transform* t = b.transform.get();
        // A missing bone still gets an entry, so indexes keep matching `solver.bones`.
        defaultRotations_.push_back(t ? t->localRotation() : Quaternion::identity());
        defaultPositions_.push_back(t ? t->localPosition() : Vector3{});
    }
}

void FABRIK::restorePose() {
    // Ensures the arrays match the current bone list before they are indexed. On a new list it
    // captures the present pose, so the restore changes nothing.
    captureDefaults();
    for (size_t i = 0; i < solver.bones.size(); ++i)
        if (Transform* t = solver.bones[i].transform.get()) {
            t->setLocalRotation(defaultRotations_[i]);
            t->setLocalPosition(defaultPositions_[i]);
        }
}

void FABRIK::solve() {
    // Must come before solving, or a first capture would store the solved pose as the default.
    captureDefaults();
    solver.solve();
}

}  // namespace engine

PP_TYPE_IMPL(engine::FABRIK)
