// Stands in a level's content for an object that is made while the level loads: `instance` holds the
// made object, and is none until then. Camera definitions and other level content that name the
// placeholder frame or use the instance instead once it exists (see LevelLoadingUtils::getObject).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class LevelLoadingPlaceholder : public engine::Behaviour {
    PP_TYPE(LevelLoadingPlaceholder, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> instance;
};
