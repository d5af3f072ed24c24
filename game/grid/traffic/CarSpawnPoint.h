// Creates a traffic car (the registry's template) under itself every spawnDelay seconds from the level's
// start, while it is active and enabled; the first comes spawnDelay after the start. The cars drive along
// this object's forward axis.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"

namespace Traffic {

class CarSpawnPoint : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(CarSpawnPoint, LevelStartAwareBehavior, "Traffic.CarSpawnPoint")
  public:
    // Seconds between cars; values below kMinSpawnDelay are raised to it.
    float spawnDelay = 1.0f;
    static constexpr float kMinSpawnDelay = 0.05f;

    static void describe(engine::TypeBuilder<CarSpawnPoint>& t);

    void initialize() override;
    // The new car, or none (logged once) without a registry or car template.
    engine::GameObject* spawnCar();

  private:
    engine::Task doSpawn();
    bool reportedMissingTemplate_ = false;
};

}  // namespace Traffic
