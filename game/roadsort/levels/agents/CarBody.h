// The body of one vehicle kind: the seats its passengers sit on, the radius its agents take on the road,
// and its colour. The bodies are templates of the road-sorting registry, one per body type.
#pragma once

#include <vector>

#include "engine/random/float_range.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/ColorType.h"
#include "game/roadsort/levels/CarBodyType.h"

namespace RoadSort {

class CarBody : public engine::Behaviour {
    PP_TYPE_NAMED(CarBody, engine::Behaviour, "RoadSort.CarBody")
  public:
    static void describe(engine::TypeBuilder<CarBody>& t);

    CarBodyType bodyType = CarBodyType::Van;
    // 0: the spawner's own radius.
    float agentRadius = 0.0f;
    std::vector<engine::Handle<engine::Transform>> pedestrianSeatOrientations;
    // How the car dives into a tunnel: a short move along its nose, and a squash of its visual.
    bool moveForwardWhenEnteringTunnel = false;
    bool scaleWhenEnteringTunnel = false;
    // The road colour this vehicle always drives (Unknown: any); a city's special vehicle takes its road.
    Common::ColorType requiredRoadColor = Common::ColorType::Unknown;
    // What its road's spawner takes over: the end padding (about 0: the spawner's own) and the pause after
    // the road is full.
    float pathPadding = 0.0f;
    engine::FloatRange spawnDelayWhenMaxAgentsSpawned;

    // The registry's body template of that type; the first template when none matches, none without any.
    static const CarBody* getPrefab(CarBodyType type);
    // Tints every renderer of the body.
    virtual void setColor(Common::ColorType colorType);
};

}  // namespace RoadSort
