#include "game/roadsort/levels/agents/CarPedestrian.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/roadsort/board/PathAgentVisualizer.h"

namespace RoadSort {

void CarPedestrian::describe(engine::TypeBuilder<CarPedestrian>& t) {
    t.field("bodyType", &CarPedestrian::bodyType).field("body", &CarPedestrian::body);
}

int CarPedestrian::getPickupCapacity() const {
    return body ? int(body->pedestrianSeatOrientations.size()) : 0;
}

std::vector<PathAgentVisual*> CarPedestrian::getPickedUpVisuals() const {
    std::vector<PathAgentVisual*> visuals;
    for (const auto& handle : pickedUpPedestrians)
        if (Pedestrian* p = handle.get()) visuals.push_back(p);
    return visuals;
}

void CarPedestrian::pickUp(PathAgentVisual* passenger) {
    pickUpPedestrian(dynamic_cast<Pedestrian*>(passenger));
}

void CarPedestrian::pickUpPedestrian(Pedestrian* pedestrian) {
    if (!pedestrian) return;
    pedestrianPickupListeners.invoke(pedestrian);
    const size_t seat = pickedUpPedestrians.size();
    pickedUpPedestrians.emplace_back(pedestrian);
    if (PathAgentVisualizer* previous = pedestrian->visualizer.get())
        previous->removeAgent(pedestrian->agent.get());
    pedestrian->sitDown();
    engine::Transform* seatAt = body && seat < body->pedestrianSeatOrientations.size()
                                    ? body->pedestrianSeatOrientations[seat].get()
                                    : nullptr;
    engine::Transform& shown = pedestrian->transform();
    shown.setParent(seatAt ? seatAt : &transform());
    engine::tween::localMove(&shown, engine::Vector3{}, kSeatDuration);
}

void CarPedestrian::removePickedUpPedestrians(float delayBetweenDrops) {
    dropTask_.stop();
    dropTask_ = startTask(doRemovePickedUpPedestrians(delayBetweenDrops));
}

engine::Task CarPedestrian::doRemovePickedUpPedestrians(float delayBetweenDrops) {
    const std::vector<engine::Handle<Pedestrian>> riders = pickedUpPedestrians;
    for (const auto& rider : riders) {
        if (rider) engine::destroy(&rider->gameObject());
        co_await engine::waitSeconds(delayBetweenDrops);
    }
    pickedUpPedestrians.clear();
}

}  // namespace RoadSort
