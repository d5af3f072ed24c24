// Makes the car visual of every car its spawner spawns: a copy of the registry's car template with the
// visualizer's colour and body type, raised to the level's road height. The police variant gives its cars
// the police body and a siren that sounds on a pick-up at most once every 6 seconds of unscaled time.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"

namespace RoadSort {

class CarVisualizer : public PathAgentVisualizer {
    PP_TYPE_NAMED(CarVisualizer, PathAgentVisualizer, "RoadSort.CarVisualizer")
  public:
    // The visual sits this far below the road's height.
    static constexpr float kBelowRoad = 0.1f;

    static void describe(engine::TypeBuilder<CarVisualizer>& t);

    engine::Handle<PathAgentSpawner> spawner;
    CarBodyType bodyType = CarBodyType::Van;

    void initialize() override;
    void handleAgentSpawned(PathAgent* agent) { addAgent(agent); }
    void addAgent(PathAgent* agent) override;
    // Watches the given spawner instead of the current one (a visualizer serves one spawner).
    void setPathAgentSpawner(PathAgentSpawner* newSpawner);
    float getAgentRadiusOverride() const override;

  protected:
    // None without a car template.
    virtual CarPedestrian* instantiateAgent();
    void onDestroy() override;
    float roadOffsetY() const;

  private:
    void subscribe(PathAgentSpawner* to);
    engine::Connection spawnConnection_;
};

class PoliceCarVisualizer : public CarVisualizer {
    PP_TYPE_NAMED(PoliceCarVisualizer, CarVisualizer, "RoadSort.PoliceCarVisualizer")
  public:
    static constexpr float kSirenCooldown = 6.0f;

  protected:
    CarPedestrian* instantiateAgent() override;
};

}  // namespace RoadSort
