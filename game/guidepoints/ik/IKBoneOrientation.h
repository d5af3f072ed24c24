// One target orientation of a character's pose: this object's own transform is the pose the effector of
// kind effectorType on the character's full-body IK should reach with its bone.
#pragma once

#include "engine/ik/full_body_ik.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class IKBoneOrientation : public engine::Behaviour {
    PP_TYPE(IKBoneOrientation, engine::Behaviour)
  public:
    // "type" in content (the name is taken by the component's run-time type).
    engine::FullBodyBipedEffector effectorType = engine::FullBodyBipedEffector::Body;
    engine::Handle<engine::Transform> bone;
    engine::Handle<engine::FullBodyIK> ik;

    static void describe(engine::TypeBuilder<IKBoneOrientation>& t) {
        t.field("type", &IKBoneOrientation::effectorType)
            .field("bone", &IKBoneOrientation::bone)
            .field("ik", &IKBoneOrientation::ik);
    }

    // The effector of `ik` this orientation describes; none without an IK component.
    engine::IKEffector* effector() const {
        engine::FullBodyIK* solverOwner = ik.get();
        return solverOwner ? &solverOwner->solver.getEffector(effectorType) : nullptr;
    }
};
