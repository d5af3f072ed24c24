// Met for the rest of the level once colliderA has touched (or entered a trigger volume of) any collider
// on colliderB or below it: when the level starts it adds a contact event component to colliderA's object
// and latches on its first firing.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class RequireTriggerCollisionProgressProvider : public ProgressProvider {
    PP_TYPE(RequireTriggerCollisionProgressProvider, ProgressProvider)
  public:
    engine::Handle<engine::GameObject> colliderA;
    engine::Handle<engine::GameObject> colliderB;
    bool didCollide = false;

    static void describe(engine::TypeBuilder<RequireTriggerCollisionProgressProvider>& t);

    void initialize() override;
    float getProgress() override { return didCollide ? 1.f : 0.f; }
    void handleCollision() { didCollide = true; }
};
