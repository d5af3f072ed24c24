// The visual of a pedestrian: its body kind and accessories, how it moves, and sitting down in a car.
//
// It builds its body from the registry's template of its body type (logging once and showing nothing
// when there is none) and plays a movement on it only once the movement has held for a quarter second,
// so a stop-and-go shorter than that shows no change; after its celebration no other movement is shown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/agents/PedestrianAccessoryDefinition.h"
#include "game/roadsort/levels/agents/PedestrianBody.h"
#include "game/roadsort/levels/agents/PedestrianMovement.h"

class OrientToMovement;

namespace RoadSort {

class Pedestrian : public PathAgentVisual {
    PP_TYPE_NAMED(Pedestrian, PathAgentVisual, "RoadSort.Pedestrian")
  public:
    using Movement = PedestrianMovement;
    using Accessories = std::vector<engine::Handle<PedestrianAccessoryDefinition>>;

    static constexpr float kCelebrationSeconds = 2.0f;
    // How long a movement must hold before the body plays it.
    static constexpr float kAnimationDelay = 0.25f;

    static void describe(engine::TypeBuilder<Pedestrian>& t) { t.field("bodyType", &Pedestrian::bodyType); }

    PedestrianBodyType bodyType = PedestrianBodyType::Stickman;
    // Shared with the visualizer that made it; handed to its body.
    std::shared_ptr<Accessories> accessories;
    Movement movement = Movement::Idle;
    // The movement last played on the body.
    Movement animatorMovement = Movement::Idle;
    bool celebrating = false;
    float originalScale = 1.0f;
    // Triggers recorded for this pedestrian (a car's sitting animation).
    std::map<Movement, std::string> movementTriggers;
    engine::Handle<PedestrianBody> body;

    // A new movement, shown on the body after kAnimationDelay unless it changes again before.
    void setMovement(Movement m);
    void setWalking(bool walking) override { setMovement(walking ? Movement::Forward : Movement::Idle); }
    // Cheers, then ends its agent 2 s later; a pedestrian without an agent only cheers.
    bool celebrateAndTerminate() override;
    void wave() override { setMovement(Movement::Wave); }
    // Sits and stops following its agent.
    void sitDown() override;
    // Builds the body once (see the header comment); none without a template for its type.
    PedestrianBody* initializeBody();

    // Adds an OrientToMovement that turns the pedestrian to face its own motion (the one already there
    // when called again).
    OrientToMovement* orientToMovement();

  protected:
    void start() override;
    // After following its agent, shows the agent's movement (unless the agent is interacting).
    void lateUpdate() override;

  private:
    void restartAnimation();
    engine::Task animateAfterDelay();
    engine::Task terminateAgentAfter(float seconds);
    engine::TaskHandle animatorTask_;
    bool bodyBuilt_ = false;
    // The agent's motion last followed.
    bool followedAgent_ = false;
    Movement agentMovement_ = Movement::Idle;
};

}  // namespace RoadSort
