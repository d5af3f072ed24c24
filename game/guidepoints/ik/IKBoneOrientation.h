// One target orientation of a character's pose: this object's own transform is the pose the effector of
// kind effectorType on the character's full-body IK should reach with its bone. When it starts without an
// IK component it takes the one of the nearest orientation cache on or above it, and its bone from that.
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

    static void describe(engine::TypeBuilder<IKBoneOrientation>& t);

    // The effector of `ik` this orientation describes; none without an IK component.
    engine::IKEffector* effector() const {
        engine::FullBodyIK* solverOwner = ik.get();
        return solverOwner ? &solverOwner->solver.getEffector(effectorType) : nullptr;
    }
    // The effector's bone when the IK has one, else the bone set in content.
    engine::Transform* boneTransform() const;

    void assignToEffector();
    void assignToBone();
    void saveBoneOrientation();
    void saveEffectorOrientation();
    // True when this marker is farther than `variance` from its bone.
    bool isPositionChanged(float variance) const;

  protected:
    void start() override;
};
