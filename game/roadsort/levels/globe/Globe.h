// The city globe of the menu between road-sorting levels: a sphere at the world origin with one anchor
// per city (a descendant named after the city's name without spaces), turned by the player's drag. Every
// surface position is a direction from the centre times (radius + height).
#pragma once

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/roadsort/levels/RoadLevelAssets.h"

namespace RoadSort {

class Globe : public engine::Behaviour {
    PP_TYPE_NAMED(Globe, engine::Behaviour, "RoadSort.Globe")
  public:
    // Degrees the globe turns per pixel of drag.
    static constexpr float kDegreesPerPixel = 0.1f;
    static constexpr int kAnchorSearchDepth = 5;

    struct City {
        engine::Handle<RoadCityDefinition> definition;
        // The anchor on the globe model.
        engine::Handle<engine::Transform> transform;
    };

    float radius = 7.25f;
    // Set once the drag listener is added.
    bool didRegisterTouch = false;
    // In city order; built once when the globe first runs.
    std::vector<City> cities;

    static void describe(engine::TypeBuilder<Globe>& t) { t.field("radius", &Globe::radius); }

    // The anchor's name of a city: its name without spaces.
    static std::string anchorName(const std::string& cityName);
    // Collects the cities of `definitions` in order up to the first one without an anchor, which is
    // reported by name.
    void initializeCities(const std::vector<engine::AssetRef<RoadMapDefinition>>& definitions);
    // The point at `height` above the surface in the direction of `p`, and the rotation looking outward
    // along it (the centre itself gives the centre and no turn).
    engine::Vector3 getClosestPointOnGlobe(engine::Vector3 p, float height,
                                           engine::Quaternion* rotation) const;
    // A drag by `delta` pixels turns the globe in world space about the main camera's up axis, then its
    // right axis.
    void handleTouchMoved(engine::Vector2 delta);
    // From now on the drags of the level's input hub turn the globe; once.
    void registerTouch(engine::Transform* level);

  protected:
    void start() override;
};

}  // namespace RoadSort
