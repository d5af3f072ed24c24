// Puts a hit effect where `hitter` strikes `target`: at start it adds a contact watcher to the target that
// listens to solid contacts with the hitter (or its descendants) only, at most once a second; on each hit
// it picks a random hit effect for its one child spawner and places that spawner at the contact point,
// one unit towards the main camera.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class CommonEffectSpawner;
class TriggerEventOnCollision;

class SpawnPunchEffectOnCollision : public engine::Behaviour {
    PP_TYPE(SpawnPunchEffectOnCollision, engine::Behaviour)
  public:
    static constexpr float kCooldownSeconds = 1;

    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> hitter;
    // Added to the target at start.
    engine::Handle<TriggerEventOnCollision> trigger;
    // Created at the first hit as the child "Spawner", reused for every later one.
    engine::Handle<CommonEffectSpawner> spawner;

    static void describe(engine::TypeBuilder<SpawnPunchEffectOnCollision>& t);

    // The watcher's listener: moves the spawner to the last contact and gives it a new hit effect.
    void spawnEffect();

  protected:
    void start() override;
};
