// Keeps its object (developer panels and pickers of templates) only in a developer build: in a player build
// the object deactivates itself as soon as it wakes, before it is first drawn or touched.
#pragma once

#include "engine/app/application.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class DeveloperBuildOnly : public engine::Behaviour {
    PP_TYPE(DeveloperBuildOnly, engine::Behaviour)

  protected:
    void awake() override {
        if (!engine::Application::isDeveloperBuild()) gameObject().setActive(false);
    }
};
