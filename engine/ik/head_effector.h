// The head effector of a full-body biped IK rig: a separate object whose position is the head's target.
// During its IK component's solve (after the body step, before the limbs) it bends the rig's spine bones
// with cyclic coordinate descent so that the head moves towards the object: positionWeight blends the
// goal from the head's own place (scaled by the solver's ikPositionWeight), bendWeight how far each spine
// bone turns at each step. The arms are solved after it, so hands still reach their targets.
#pragma once

#include "engine/ik/full_body_ik.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
struct EnabledList;

class HeadEffector : public Behaviour {
    PP_TYPE(HeadEffector, Behaviour)
  public:
    static void describe(TypeBuilder<HeadEffector>& t);
    HeadEffector();
    ~HeadEffector() override;

    Handle<FullBodyIK> ik;
    float positionWeight = 1;
    float bendWeight = 1;
    int bendIterations = 3;

    // Called by the IK component during its solve.
    void bend(FullBodyIK& solvingIK, float solverWeight);

    // Enabled and active head effectors of an IK component, in the order they were enabled.
    static std::vector<HeadEffector*> effectorsOf(const FullBodyIK& ik);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    EnabledList<HeadEffector>* enabledIn_ = nullptr;
};

}  // namespace engine
