// Spawns an effect (confetti and the like) from an effect model's template under its own transform: on
// demand, at start or enable, and again every multiSpawnPeriod seconds while its object stays active.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/util/EffectModel.h"

class SpawnEffectModel : public engine::Behaviour {
    PP_TYPE(SpawnEffectModel, engine::Behaviour)
  public:
    engine::AssetRef<EffectModel> model;
    // Spawns once when the component starts; spawners that are only called (confetti) clear it.
    bool spawnOnStart = true;
    // Spawns each time the component is enabled (before start, so both flags spawn twice at first).
    bool spawnOnEnable = false;
    // Moves each spawned effect under the level that owns the spawner.
    bool setLevelParent = false;
    // Pauses the last effect's particles when disabled and plays them again when enabled.
    bool pauseWhenDisabled = false;
    // Seconds between repeated spawns; 0 spawns once per call.
    float multiSpawnPeriod = 0;
    // The particle system at the root of the last spawned effect.
    engine::Handle<engine::ParticleSystem> particleSystem;

    static void describe(engine::TypeBuilder<SpawnEffectModel>& t);

    // One effect instance at the spawner's world pose as its child, with the template's local rotation and
    // automatic removal once its particles are gone; nothing when the model has no template.
    void spawn();
    virtual void generate() { spawn(); }

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Task doRepeatSpawn();
    engine::GameObject* spawnOnce();

    // One repeat chain per component, however often spawn() is called.
    engine::TaskHandle repeat_;
};
