// A component on a level-loading placeholder that adjusts the instance the placeholder creates: it is told
// once when the instance has been created (when the placeholder applies its configs then) and once when
// the level starts.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

class LevelLoadingPlaceholder;
namespace engine {
class GameObject;
}

class PlaceholderConfig : public engine::Behaviour {
    PP_TYPE(PlaceholderConfig, engine::Behaviour)
  public:
    enum class StateChange {
        PlaceholderInstanceCreated = 0,
        LevelStarted = 1,
    };

    virtual void configure(LevelLoadingPlaceholder& placeholder, engine::GameObject& instance,
                           StateChange stateChange) = 0;
};

PP_ENUM(PlaceholderConfig::StateChange,
        {PlaceholderConfig::StateChange::PlaceholderInstanceCreated, "PlaceholderInstanceCreated"},
        {PlaceholderConfig::StateChange::LevelStarted, "LevelStarted"})
