// Base of the IK solver components. While enabled and active, each solves once per frame in
// FramePhase::Animation after the animators (engine/scene/phase_order.h), so it bends the animated pose of
// the frame. With fixTransforms on, the bones it drives are put back to the local pose they had when the
// solver was set up before the animators run, so a bone that nothing animates does not carry the last
// frame's solution into the next one. solve() solves at once, from the bones' current pose.
#pragma once

#include "engine/scene/component.h"

namespace engine {

template <class T>
struct EnabledList;

class IKComponent : public Behaviour {
    PP_TYPE(IKComponent, Behaviour)
  public:
    static void describe(TypeBuilder<IKComponent>& t);
    ~IKComponent() override;

    bool fixTransforms = true;

    // Solves now (outside the per-frame solve as well).
    virtual void solve() = 0;
    // Puts the driven bones back to their set-up pose.
    virtual void restorePose() = 0;

    // The frame work of every enabled IK component (called by the Animation phase).
    static void restoreAll();
    static void solveAll();

  protected:
    IKComponent() = default;
    void onEnable() override;
    void onDisable() override;

  private:
    EnabledList<IKComponent>* enabledIn_ = nullptr;
};

}  // namespace engine
