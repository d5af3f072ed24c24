// The visual of a car: its body and the pedestrians seated in it. Picking a pedestrian up seats its visual
// on the next free seat (the last seat once all are taken, the car itself for a body without seats) and
// tells the pick-up listeners. A car right behind a locomotive is built as one of its wagons. Its body
// leans as the car turns.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/agents/Pedestrian.h"

namespace RoadSort {

class CarPedestrian : public PathAgentVisual {
    PP_TYPE_NAMED(CarPedestrian, PathAgentVisual, "RoadSort.CarPedestrian")
  public:
    static constexpr float kSeatDuration = 0.15f;
    static constexpr float kHideDuration = 0.25f;
    // A car spawned closer than this many agent radii behind a train's car is coupled to it as a wagon.
    static constexpr float kTrainCouplingRadii = 4.0f;

    static void describe(engine::TypeBuilder<CarPedestrian>& t);

    CarBodyType bodyType = CarBodyType::Van;
    engine::Handle<CarBody> body;
    std::vector<engine::Handle<Pedestrian>> pickedUpPedestrians;
    engine::Event<Pedestrian*> pedestrianPickupListeners;
    engine::Event<Pedestrian*> pedestrianExitListeners;
    // Raised with the new visualizer when the car is handed to another one.
    engine::Event<PathAgentVisualizer*> visualizerChangeListeners;

    void setVisualizer(PathAgentVisualizer* v) override;
    // The seats of its body.
    int getPickupCapacity() const override;
    std::vector<PathAgentVisual*> getPickedUpVisuals() const override;
    virtual void pickUpPedestrian(Pedestrian* pedestrian);
    void pickUp(PathAgentVisual* passenger) override;
    // The body type to build; takes effect only before the body is built.
    void setCarBody(CarBodyType type) { bodyType = type; }
    // Builds the body once: a car right behind a locomotive becomes a wagon, then a copy of the registry's
    // body of its type (none without any) is tinted and its wheels set turning. A template that carries
    // its body keeps it. Returns the body.
    CarBody* initializeBody();
    // Hands the car's tilt (on this visual) its body's tilting part; the tilt runs only when the body has
    // such a part and asks for the effect. Part of initializeBody.
    void setUpTilt();
    // Every passenger shrinks away.
    void hidePassengers() override;
    // Passengers step out beside the car one after another, in boarding order.
    void removePickedUpPedestrians(float delayBetweenDrops) override;
    // Its body's flags.
    bool moveForwardWhenEnteringTunnel() const override;
    bool scaleWhenEnteringTunnel() const override;
    // The passenger who waves out of the car, from its body; none without a body or a place for one.
    virtual Pedestrian* showAngryPedestrian() {
        Pedestrian* shown = body ? body->showAngryPedestrian() : nullptr;
        angryPedestrian_ = shown;
        return shown;
    }
    // Puts the passenger shown by showAngryPedestrian away again.
    virtual void hideAngryPedestrian() {
        if (body) body->hideAngryPedestrian(angryPedestrian_.get());
        angryPedestrian_ = nullptr;
    }
    void hideAngryPedestrian(Pedestrian* pedestrian) {
        if (body) body->hideAngryPedestrian(pedestrian);
        if (angryPedestrian_.get() == pedestrian) angryPedestrian_ = nullptr;
    }

  private:
    engine::Handle<Pedestrian> angryPedestrian_;
    // Whether its agent follows closely behind an agent shown as a locomotive.
    bool isCoupledBehindLocomotive() const;
    engine::Task dropPassengers(float delayBetweenDrops);
    void exitCar(Pedestrian* pedestrian);
};

}  // namespace RoadSort
