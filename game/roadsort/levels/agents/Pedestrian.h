// The visual of a pedestrian: its body kind and accessories, how it moves, and sitting down in a car.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/agents/PedestrianAccessoryDefinition.h"

class OrientToMovement;

namespace RoadSort {

class Pedestrian : public PathAgentVisual {
    PP_TYPE_NAMED(Pedestrian, PathAgentVisual, "RoadSort.Pedestrian")
  public:
    enum class Movement { Idle = 0, Forward = 1, Backwards = 2, Sitting = 3, Wave = 4, Talk = 5 };
    using Accessories = std::vector<engine::Handle<PedestrianAccessoryDefinition>>;

    static void describe(engine::TypeBuilder<Pedestrian>& t) { t.field("bodyType", &Pedestrian::bodyType); }

    PedestrianBodyType bodyType = PedestrianBodyType::Stickman;
    // Shared with the visualizer that made it.
    std::shared_ptr<Accessories> accessories;
    Movement movement = Movement::Idle;
    bool celebrating = false;

    static constexpr float kCelebrationSeconds = 2.0f;

    void setMovement(Movement m) { movement = m; }
    void setWalking(bool walking) override { setMovement(walking ? Movement::Forward : Movement::Idle); }
    // Cheers, then ends its agent 2 s later; a pedestrian without an agent only cheers.
    bool celebrateAndTerminate() override;
    void wave() override { setMovement(Movement::Wave); }
    // Sits and stops following its agent.
    void sitDown() override {
        setMovement(Movement::Sitting);
        setAgent(nullptr);
    }

    // Adds an OrientToMovement that turns the pedestrian to face its own motion (the one already there
    // when called again).
    OrientToMovement* orientToMovement();

  private:
    engine::Task terminateAgentAfter(float seconds);
};

}  // namespace RoadSort

PP_ENUM(RoadSort::Pedestrian::Movement, {RoadSort::Pedestrian::Movement::Idle, "Idle"},
        {RoadSort::Pedestrian::Movement::Forward, "Forward"},
        {RoadSort::Pedestrian::Movement::Backwards, "Backwards"},
        {RoadSort::Pedestrian::Movement::Sitting, "Sitting"}, {RoadSort::Pedestrian::Movement::Wave, "Wave"},
        {RoadSort::Pedestrian::Movement::Talk, "Talk"})
