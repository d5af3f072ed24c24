#include "engine/ik/head_effector.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<FBBIKHeadEffector*>& enabledEffectors() {
    static std::vector<FBBIKHeadEffector*> list;
    return list;
}

}  // namespace

void FBBIKHeadEffector::describe(TypeBuilder<FBBIKHeadEffector>& t) {
    t.field("ik", &FBBIKHeadEffector::ik)
        .field("positionWeight", &FBBIKHeadEffector::positionWeight)
        .field("bendWeight", &FBBIKHeadEffector::bendWeight)
        .field("bendIterations", &FBBIKHeadEffector::bendIterations);
}

FBBIKHeadEffector::FBBIKHeadEffector() = default;

FBBIKHeadEffector::~FBBIKHeadEffector() {
    if (registered_) {
        auto& list = enabledEffectors();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void FBBIKHeadEffector::onEnable() {
    if (!registered_) {
        enabledEffectors().push_back(this);
        registered_ = true;
    }
}

void FBBIKHeadEffector::onDisable() {
    if (registered_) {
        auto& list = enabledEffectors();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        registered_ = false;
    }
}

std::vector<FBBIKHeadEffector*> FBBIKHeadEffector::effectorsOf(const FullBodyBipedIK& solvingIK) {
    std::vector<FBBIKHeadEffector*> out;
    for (FBBIKHeadEffector* e : enabledEffectors())
        if (e->ik.get() == &solvingIK && e->isActiveAndEnabled()) out.push_back(e);
    return out;
}

void FBBIKHeadEffector::bend(FullBodyBipedIK& solvingIK, float solverWeight) {
    Transform* head = solvingIK.references.head.get();
    if (!head) return;
    const float w = mathf::clamp01(positionWeight) * mathf::clamp01(solverWeight);
    const float bw = mathf::clamp01(bendWeight);
    if (!(w > 0.f) || !(bw > 0.f)) return;
    const Vector3 target = transform().position();
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) return;
    const Vector3 goal = Vector3::lerp(head->position(), target, w);
    const auto& spine = solvingIK.references.spine;
    for (int k = 0; k < std::max(1, bendIterations); ++k) {
        for (size_t i = spine.size(); i-- > 0;) {
            Transform* bone = spine[i].get();
            if (!bone) continue;
            const Vector3 from = head->position() - bone->position();
            const Vector3 to = goal - bone->position();
            if (from.sqrMagnitude() < 1e-12f || to.sqrMagnitude() < 1e-12f) continue;
            const Quaternion turn =
                Quaternion::slerp(Quaternion::identity(), Quaternion::fromToRotation(from, to), bw);
            bone->setRotation((turn * bone->rotation()).normalized());
        }
    }
}

}  // namespace engine
