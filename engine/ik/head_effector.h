// The head effector of a full-body biped IK rig: a separate object whose position is the head's target.
// During its IK component's solve (after the body step, before the limbs) it bends the rig's spine bones
// with cyclic coordinate descent so that the head moves towards the object: positionWeight blends the
// goal from the head's own place (scaled by the solver's ikPositionWeight), bendWeight how far each spine
// bone turns at each step. The arms are solved after it, so hands still reach their targets.
#pragma once

#include "engine/ik/full_body_biped_ik.h"
#include "engine/scene/component.h"

namespace engine {

class FBBIKHeadEffector : public Behaviour {
    PP_TYPE(FBBIKHeadEffector, Behaviour)
  public:
    static void describe(TypeBuilder<FBBIKHeadEffector>& t);
    FBBIKHeadEffector();
    ~FBBIKHeadEffector() override;

    Handle<FullBodyBipedIK> ik;
    float positionWeight = 1;
    float bendWeight = 1;
    int bendIterations = 3;

    // Called by the IK component during its solve.
    void bend(FullBodyBipedIK& solvingIK, float solverWeight);

    // Enabled and active head effectors of an IK component, in the order they were enabled.
    static std::vector<FBBIKHeadEffector*> effectorsOf(const FullBodyBipedIK& ik);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    bool registered_ = false;
};

}  // namespace engine
