// The body of one vehicle kind: the seats its passengers sit on, the parts that take the road's colour,
// its wheels and tilting part, where an angry passenger pops out, the radius its agents take on the road,
// and the road visualizer its roads use. The bodies are templates of the road-sorting registry, one per
// body type.
#pragma once

#include <string>
#include <vector>

#include "engine/random/float_range.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/ColorType.h"
#include "game/roadsort/levels/CarBodyType.h"

namespace engine {
struct TypeInfo;
}

namespace RoadSort {

class Pedestrian;

class CarBody : public engine::Behaviour {
    PP_TYPE_NAMED(CarBody, engine::Behaviour, "RoadSort.CarBody")
  public:
    // A part tinted with the road colour: its listed material slots (none: its main material), each
    // shifted by rgbaDelta when that is not about 0.
    struct ColorableRenderer {
        engine::Handle<engine::Renderer> renderer;
        std::vector<int> materialIndexes;
        float rgbaDelta = 0.0f;
        static void describe(engine::StructBuilder<ColorableRenderer>& b) {
            b.field("renderer", &ColorableRenderer::renderer)
                .field("materialIndexes", &ColorableRenderer::materialIndexes)
                .field("rgbaDelta", &ColorableRenderer::rgbaDelta);
        }
    };

    // How far each wheel turns, in degrees about its own axes, per unit the car drives.
    static inline const engine::Vector3 kWheelRotation{150.0f, 0.0f, 0.0f};
    static constexpr float kAngryPedestrianGrowSeconds = 0.25f;
    static constexpr float kAngryPedestrianHideSeconds = 0.25f;
    static constexpr float kAngryPedestrianDestroySeconds = 0.5f;

    static void describe(engine::TypeBuilder<CarBody>& t);

    CarBodyType bodyType = CarBodyType::Van;
    // The road colour the generators prefer for this vehicle (Unknown: none).
    Common::ColorType preferredColor = Common::ColorType::Unknown;
    std::vector<engine::Handle<engine::Transform>> pedestrianSeatOrientations;
    // The parts tinted by setColor; a body that lists none has every renderer below it tinted.
    std::vector<ColorableRenderer> colorableRenderers;
    // The part the car's tilt leans on turns and stops (none: the body does not tilt).
    engine::Handle<engine::Transform> tiltableTransform;
    // Where the angry passenger appears (none: this body shows no angry passenger).
    engine::Handle<engine::Transform> angryPedestrianOrientation;
    // Multiplies its agent's speed.
    float speedMultiplier = 1.0f;
    // The animation its passengers sit with (empty: the usual sitting one).
    std::string pedestrianSittingAnimation;
    // How the car dives into a tunnel: a short move along its nose, and a squash of its visual.
    bool moveForwardWhenEnteringTunnel = false;
    bool scaleWhenEnteringTunnel = false;
    bool tiltEffect = true;
    // Copied to its agent: the agent turns smoothly along its path.
    bool smoothOrientation = false;
    // What its road's spawner takes over: the end padding (about 0: the spawner's own) and the pause after
    // the road is full.
    float pathPadding = 0.0f;
    engine::FloatRange spawnDelayWhenMaxAgentsSpawned;
    // The road colour this vehicle always drives (Unknown: any); a city's special vehicle takes its road.
    Common::ColorType requiredRoadColor = Common::ColorType::Unknown;
    // 0: the spawner's own radius.
    float agentRadius = 0.0f;
    // Wheels turn only on bonus levels, where the camera is close.
    bool rotateWheelsOnlyWhenZoomedIn = false;
    std::vector<engine::Handle<engine::Transform>> wheels;

    // The registry's body template of that type; the first template when none matches, none without any.
    static const CarBody* getPrefab(CarBodyType type);
    // The road visualizer class of roads driven by a body of that type: the subway-map one under the
    // subway-map look, else by vehicle kind (bullet train, trains and trams, camels, every other vehicle).
    static const engine::TypeInfo* pathVisualizerTypeFor(CarBodyType type, bool subwayMapGraphics);
    // The same for this body, under the current feature flags.
    virtual const engine::TypeInfo* getPathVisualizerType() const;

    // Gives every wheel its turning (unless wheels turn only on bonus levels and this is none). Run once,
    // when the car that carries the body builds it.
    virtual void initialize(bool bonusLevel);
    // A waving passenger grown at the angry-passenger place; none without one.
    virtual Pedestrian* showAngryPedestrian();
    // Shrinks the angry passenger away and destroys it.
    virtual void hideAngryPedestrian(Pedestrian* pedestrian);
    // Tints the colourable parts (every renderer below when none are listed).
    virtual void setColor(Common::ColorType colorType);
    // Hides and shows the people the body itself carries (a rider); nothing on a body without any.
    virtual void hidePeople() {}
    virtual void showPeople() {}

  private:
    bool initialized_ = false;
};

}  // namespace RoadSort
