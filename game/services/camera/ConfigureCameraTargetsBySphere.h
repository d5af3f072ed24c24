// When created, puts `count` "CameraObject" points on a horizontal circle around this object (radius half
// its local x scale), starting along +x and turning towards +z, and makes them the definition's objects
// with paddings left 0.5, right 0.5, up 4 and down 3.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CameraMultiTargetDefinition;

class ConfigureCameraTargetsBySphere : public engine::Behaviour {
    PP_TYPE(ConfigureCameraTargetsBySphere, engine::Behaviour)
  public:
    engine::Handle<CameraMultiTargetDefinition> definition;
    int count = 6;

    static void describe(engine::TypeBuilder<ConfigureCameraTargetsBySphere>& t) {
        t.field("definition", &ConfigureCameraTargetsBySphere::definition)
            .field("count", &ConfigureCameraTargetsBySphere::count);
    }

  protected:
    void awake() override;
};
