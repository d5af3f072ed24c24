// Puts `target` distanceFromCamera in front of the main camera, turned to face the screen (with the default
// angleOffset its right axis runs along the camera's). Runs as a level-building tool (generate) and when
// enabled, then at the end of that frame unless waitForEndOfFrame is off.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/util/Generator.h"

class OrientInFrontOfCamera : public Generator {
    PP_TYPE(OrientInFrontOfCamera, Generator)
  public:
    float distanceFromCamera = 5;
    engine::Handle<engine::Transform> target;
    engine::Vector3 angleOffset{0, -90, 0};
    bool waitForEndOfFrame = true;

    static void describe(engine::TypeBuilder<OrientInFrontOfCamera>& t);

    void orient();
    void generate() override { orient(); }

  protected:
    void onEnable() override;

  private:
    engine::Task doOrient();
};
