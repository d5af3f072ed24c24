// Vehicle bodies carried by a rider rather than seated passengers: a bike and the like, whose rider plays
// its riding animation at the pace the vehicle moves, and a pedestrian body, where the "vehicle" is the
// rider walking along the road.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/levels/agents/CarBody.h"

class AnimatorSpeedByMovement;

namespace RoadSort {

class RiderCarBody : public CarBody {
    PP_TYPE_NAMED(RiderCarBody, CarBody, "RoadSort.RiderCarBody")
  public:
    // How long the rider waves as the angry passenger before riding on.
    static constexpr float kWaveSeconds = 2.0f;
    static constexpr float kHideSeconds = 0.25f;
    static constexpr float kShowSeconds = 1.0f;

    static void describe(engine::TypeBuilder<RiderCarBody>& t);

    // The pedestrian inside the template (the first one below the body when none is set).
    engine::Handle<Pedestrian> riderPedestrian;
    std::string riderAnimation = "RideBike";
    // Added by initialize: runs the rider's animator at the body's pace.
    engine::Handle<AnimatorSpeedByMovement> animatorSpeedByMovement;

    // The wheels as any body's, then the rider's body is built at once, starts riding and is paced by
    // the vehicle's speed (reference speed 1).
    void initialize(bool bonusLevel) override;
    // The rider waves for kWaveSeconds, unpaced, then rides on; the rider is the angry passenger.
    Pedestrian* showAngryPedestrian() override;
    // The rider stays; anyone else is shrunk away as on any body.
    void hideAngryPedestrian(Pedestrian* pedestrian) override;
    // The body's parts and the rider take the colour.
    void setColor(Common::ColorType colorType) override;
    // The rider's figure shrinks away, and grows back to its size.
    void hidePeople() override;
    void showPeople() override;

  protected:
    // Back to riding once the wave is over: the riding animation again.
    virtual void resumeRiding();
    Pedestrian* rider();
    engine::Transform* riderFigure();
    bool riderStarted_ = false;

  private:
    engine::Task waveThenRide();
    engine::TaskHandle waveTask_;
    engine::Vector3 figureScale_{1, 1, 1};
    bool figureScaleKnown_ = false;
};

// The body of a pedestrian walking the road: the rider follows the car's agent, walking as it walks, and
// its pace comes from its own walk rather than from the vehicle.
class PedestrianCarBody : public RiderCarBody {
    PP_TYPE_NAMED(PedestrianCarBody, RiderCarBody, "RoadSort.PedestrianCarBody")
  public:
    static void describe(engine::TypeBuilder<PedestrianCarBody>& t) { (void)t; }

    // The walker shows the movement of its agent (idle or walking) from the start, never the riding one.
    void initialize(bool bonusLevel) override;

  protected:
    // After its wave the walker goes back to its agent's movement.
    void resumeRiding() override;
};

}  // namespace RoadSort
