// Waits, in a frame-stepped task, until the main camera has come to rest:
//     co_await engine::waitFor(std::make_shared<WaitForCameraToStabilize>());
// The first check samples the camera's position and forward direction and keeps waiting; each later check
// compares the camera with the sample, which is taken again after every fourth comparison. The camera is
// at rest at the first check at which it is within getMoveThreshold() (0.025) units of the sample and its
// forward direction within that of the sampled one. Without a main camera it keeps waiting.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"

class WaitForCameraToStabilize : public engine::WaitObject {
  public:
    engine::Vector3 position;  // at the last sample
    engine::Vector3 normal;    // forward direction at the last sample
    engine::Handle<engine::Transform> camera;
    int tickCount = 0;

    bool keepWaiting() override { return shouldWait(); }
    // The first check (or the first after the camera went away): samples the main camera and answers true.
    virtual bool baseCase();
    virtual float getMoveThreshold() const { return 0.025f; }
    virtual bool shouldWait();

    void saveCameraState();

  protected:
    // Whether the camera has left the sample by more than the threshold; counts the comparison.
    bool isMoving();
};

// Waits until the main camera starts to move: more than 0.0375 units, or that much of its forward
// direction, away from the sample. Never ends on a camera that stays still.
class WaitForCameraToDestabilize : public WaitForCameraToStabilize {
  public:
    float getMoveThreshold() const override { return 0.0375f; }
    bool shouldWait() override;
};
