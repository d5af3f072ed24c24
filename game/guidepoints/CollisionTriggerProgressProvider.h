// 0 while any collider is inside the trigger volume on the provider's object, else 1. Entries and exits
// are counted, so one of several colliders leaving keeps the value at 0.
#pragma once

#include "engine/physics/collision.h"
#include "game/core/ProgressProvider.h"

class CollisionTriggerProgressProvider : public ProgressProvider, public engine::CollisionListener {
    PP_TYPE(CollisionTriggerProgressProvider, ProgressProvider)
  public:
    bool insideTrigger = false;
    int collidersInside = 0;

    float getProgress() override { return insideTrigger ? 0.f : 1.f; }

    void onTriggerEnter(engine::Collider&) override {
        ++collidersInside;
        insideTrigger = true;
    }
    void onTriggerExit(engine::Collider&) override {
        if (collidersInside > 0) --collidersInside;
        insideTrigger = collidersInside > 0;
    }
};
