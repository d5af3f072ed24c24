// At start adds a single-firing TriggerEventOnCollision (entry reports, optionalTargetParent copied) to
// its own object, whose firing activates every object of toEnable in list order.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class EnableObjectOnCollision : public engine::Behaviour {
    PP_TYPE(EnableObjectOnCollision, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::GameObject>> toEnable;
    engine::Handle<engine::Transform> optionalTargetParent;

    void handleCollision() {
        for (auto& object : toEnable)
            if (object) object->setActive(true);
    }

    static void describe(engine::TypeBuilder<EnableObjectOnCollision>& t) {
        t.field("toEnable", &EnableObjectOnCollision::toEnable)
            .field("optionalTargetParent", &EnableObjectOnCollision::optionalTargetParent)
            .operation("handleCollision", &EnableObjectOnCollision::handleCollision);
    }

  protected:
    void start() override;
};
