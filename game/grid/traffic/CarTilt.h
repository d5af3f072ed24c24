// Leans a vehicle's body with its motion: the vehicle's velocity is measured from frame to frame and
// smoothed, and one Euler angle of the body (the axis' component) follows an angle proportional to the
// share of that velocity along the axis' reference direction (forward for X, up for Y, right for Z), up
// to maxTiltAngle. Nothing is tilted during the first second after the start. A frame without elapsed
// time (time scale 0) changes nothing: a velocity cannot be measured over it.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/util/VectorUtils.h"

class CarTilt : public engine::Behaviour {
    PP_TYPE(CarTilt, engine::Behaviour)
  public:
    static constexpr float kWarmUpSeconds = 1.0f;
    static constexpr const char* kMissingBodyError = "Please assign the car body transform in the inspector.";

    float maxTiltAngle = 15.0f;
    // Share of the remaining difference to the target tilt taken per second.
    float tiltSpeed = 5.0f;
    // Share of a new velocity measurement taken each frame (clamped to 0..1).
    float velocitySmoothing = 0.1f;
    engine::Handle<engine::Transform> carBody;
    engine::Vector3 velocity;
    engine::Vector3 previousPosition;
    float currentTiltAngle = 0.0f;
    Axis axis = Axis::X;
    // Not read by the tilt.
    float minVelocity = 0.0f;
    bool initialized = false;

    static void describe(engine::TypeBuilder<CarTilt>& t);

    // One frame of the tilt over dt seconds; does nothing before the warm-up ended or when dt <= 0.
    void step(float dt);

  protected:
    void start() override;
    void update() override;

  private:
    engine::Task doInitialize();
};
