// Makes the pedestrian visual of every pedestrian its spawner spawns: a copy of the registry's pedestrian
// template with the visualizer's colour, body type and accessories, and builds its body. The special
// variant (the city's special pedestrian, its body type and accessories set by the city) makes a copy of
// the registry's special pedestrian template instead (the plain one when there is none) and lifts it to
// the level's road height.
#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/agents/Pedestrian.h"

namespace RoadSort {

class PedestrianVisualizer : public PathAgentVisualizer {
    PP_TYPE_NAMED(PedestrianVisualizer, PathAgentVisualizer, "RoadSort.PedestrianVisualizer")
  public:
    static void describe(engine::TypeBuilder<PedestrianVisualizer>& t);

    engine::Handle<PathAgentSpawner> spawner;
    PedestrianBodyType bodyType = PedestrianBodyType::Stickman;
    // Given, as one list, to every visual it makes.
    std::shared_ptr<Pedestrian::Accessories> accessories = std::make_shared<Pedestrian::Accessories>();

    void initialize() override;
    void handleAgentSpawned(PathAgent* agent) { addAgent(agent); }
    void addAgent(PathAgent* agent) override;

  protected:
    // None without a pedestrian template.
    virtual Pedestrian* instantiateAgent();
    // A copy of that template under the visualizer with its colour, body type and accessories; none
    // without a template or when the template holds no pedestrian.
    Pedestrian* instantiateFrom(const engine::GameObject* prefab);
    void onDestroy() override;
    float roadOffsetY() const;

  private:
    engine::Connection spawnConnection_;
};

class SpecialPedestrianVisualizer : public PedestrianVisualizer {
    PP_TYPE_NAMED(SpecialPedestrianVisualizer, PedestrianVisualizer, "RoadSort.SpecialPedestrianVisualizer")

  protected:
    Pedestrian* instantiateAgent() override;
};

}  // namespace RoadSort
