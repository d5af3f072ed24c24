// When enabled, takes an object out of a definition after `delay` seconds of game time (at least the
// next frame), and assigns the definition again when asked.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class CameraMultiTargetDefinition;

class RemoveGameObjectFromCameraDefinition : public engine::Behaviour {
    PP_TYPE(RemoveGameObjectFromCameraDefinition, engine::Behaviour)
  public:
    engine::Handle<CameraMultiTargetDefinition> definition;
    engine::Handle<engine::GameObject> objectToRemove;
    bool assignToCameraOnRemoval = false;
    float delay = 0;

    static void describe(engine::TypeBuilder<RemoveGameObjectFromCameraDefinition>& t) {
        t.field("definition", &RemoveGameObjectFromCameraDefinition::definition)
            .field("objectToRemove", &RemoveGameObjectFromCameraDefinition::objectToRemove)
            .field("assignToCameraOnRemoval", &RemoveGameObjectFromCameraDefinition::assignToCameraOnRemoval)
            .field("delay", &RemoveGameObjectFromCameraDefinition::delay);
    }

  protected:
    void onEnable() override;

  private:
    engine::Task doRemove();
};
