// Enables its colliders when it is enabled: at once when `delay` is (approximately) 0, otherwise after
// `delay` seconds of game time.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class EnableCollider : public engine::Behaviour {
    PP_TYPE(EnableCollider, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::Collider>> colliders;
    float delay = 0;

    void enableColliders();

    static void describe(engine::TypeBuilder<EnableCollider>& t) {
        t.field("colliders", &EnableCollider::colliders)
            .field("delay", &EnableCollider::delay)
            .operation("enableColliders", &EnableCollider::enableColliders);
    }

  protected:
    void onEnable() override;

  private:
    engine::Task doEnableColliders();
};
