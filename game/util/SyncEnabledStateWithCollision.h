// Shows objectToEnable and hides objectToDisable while the listed colliders touch something: at its first
// enabling it puts two contact watchers on each listed collider's object (entry and stay; exit), and one
// frame after the contact state changes applies the latest state. The watchers stay for the component's
// life.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class SyncEnabledStateWithCollision : public engine::Behaviour {
    PP_TYPE(SyncEnabledStateWithCollision, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> objectToEnable;
    engine::Handle<engine::GameObject> objectToDisable;
    engine::Handle<engine::Collider> optionalTargetCollider;
    std::vector<engine::Handle<engine::Collider>> colliders;
    bool registered = false;
    bool lastEnabledState = false;

    void handleCollisionEnterOrStay();
    void handleCollisionExit();

    static void describe(engine::TypeBuilder<SyncEnabledStateWithCollision>& t);

  protected:
    void onEnable() override;

  private:
    engine::Task refresh();
};
