/*
 * Bends a rig's spine so that its head moves towards this component's own transform. Enabling puts
 * a component in a list held per engine, disabling or destroying takes it out, and effectorsOf()
 * filters that list by rig for the solver, which passes itself to bend().
 */
#include "engine/ik/head_effector.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/enabled_list.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

// The engine's enabled head effectors; the IK solve asks for those of its component.
struct HeadEffectors final : Subsystem {
    explicit HeadEffectors(Engine&) {}
    EnabledList<HeadEffector> list;
};

}  // namespace

void HeadEffector::describe(TypeBuilder<HeadEffector>& t) {
    t.field("ik", &HeadEffector::ik)
        .field("positionWeight", &HeadEffector::positionWeight)
        .field("bendWeight", &HeadEffector::bendWeight)
        .field("bendIterations", &HeadEffector::bendIterations);
}

HeadEffector::HeadEffector() = default;

HeadEffector::~HeadEffector() {
    leaveEnabledList(this, enabledIn_);
}

void HeadEffector::onEnable() {
    joinEnabledList(Engine::current().subsystem<HeadEffectors>().list, this, enabledIn_);
}

void HeadEffector::onDisable() {
    leaveEnabledList(this, enabledIn_);
}

std::vector<HeadEffector*> HeadEffector::effectorsOf(const FullBodyIK& solvingIK) {
    std::vector<HeadEffector*> out;
    Engine* engine = Engine::tryCurrent();
    HeadEffectors* effectors = engine ? engine->findSubsystem<HeadEffectors>() : nullptr;
    // No engine or no subsystem yet means nothing was enabled, so the result is empty.
    if (!effectors) return out;
    for (HeadEffector* e : effectors->list.items)
        if (e->ik.get() == &solvingIK && e->isActiveAndEnabled()) out.push_back(e);
    return out;
}

void HeadEffector::bend(FullBodyIK& solvingIK, float solverWeight) {
    Transform* head = solvingIK.references.head.get();
    if (!head) return;
    const float w = mathf::clamp01(positionWeight) * mathf::clamp01(solverWeight);
    const float bw = mathf::clamp01(bendWeight);
    // The negated tests also return on a NaN weight, which would fail a plain comparison.
    if (!(w > 0.f) || !(bw > 0.f)) return;
    const Vector3 target = transform().position();
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) return;
    // Fixed before the loops: with the head at height 1, the target at 2 and w 0.5, the goal stays
    // 1.5. Recomputed after each turn it would creep on towards 2.
    const Vector3 goal = Vector3::lerp(head->position(), target, w);
    const auto& spine = solvingIK.references.spine;
    for (int k = 0; k < std::max(1, bendIterations); ++k) {
        for (size_t i = spine.size(); i-- > 0;) {
            Transform* bone = spine[i].get();
            if (!bone) continue;
            const Vector3 from = head->position() - bone->position();
            const Vector3 to = goal - bone->position();
            // A bone within about 1e-6 units of the head or the goal has no usable direction to
            // turn from or to.
            if (from.sqrMagnitude() < 1e-12f || to.sqrMagnitude() < 1e-12f) continue;
            // With bw 0.5 a needed turn of 40 degrees becomes 20.
            const Quaternion turn =
                Quaternion::slerp(Quaternion::identity(), Quaternion::fromToRotation(from, to), bw);
            bone->setRotation((turn * bone->rotation()).normalized());
        }
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::HeadEffector)
