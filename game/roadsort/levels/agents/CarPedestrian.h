// The visual of a car: its body and the pedestrians seated in it. Picking a pedestrian up seats its visual
// on the next free seat and tells the pick-up listeners.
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

    static void describe(engine::TypeBuilder<CarPedestrian>& t);

    CarBodyType bodyType = CarBodyType::Van;
    engine::Handle<CarBody> body;
    std::vector<engine::Handle<Pedestrian>> pickedUpPedestrians;
    engine::Event<Pedestrian*> pedestrianPickupListeners;
    engine::Event<Pedestrian*> pedestrianExitListeners;

    // The seats of its body.
    int getPickupCapacity() const override;
    std::vector<PathAgentVisual*> getPickedUpVisuals() const override;
    virtual void pickUpPedestrian(Pedestrian* pedestrian);
    void pickUp(PathAgentVisual* passenger) override;
    void setCarBody(CarBodyType type) { bodyType = type; }
    // Every passenger shrinks away.
    void hidePassengers() override;
    // Passengers step out beside the car one after another, in boarding order.
    void removePickedUpPedestrians(float delayBetweenDrops) override;
    // Its body's flags.
    bool moveForwardWhenEnteringTunnel() const override;
    bool scaleWhenEnteringTunnel() const override;
    // The passenger who waves out of the car; none while the bodies show no rider.
    virtual Pedestrian* showAngryPedestrian() { return nullptr; }
    // Puts the rider shown by showAngryPedestrian away again.
    virtual void hideAngryPedestrian() {}

  private:
    engine::Task dropPassengers(float delayBetweenDrops);
    void exitCar(Pedestrian* pedestrian);
};

}  // namespace RoadSort
