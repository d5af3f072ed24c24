// Components that move an object next to or into its level: SetLevelParent puts `child` directly under
// the nearest Level (or the game manager's level outside any), SetSceneParent puts its own object beside
// its level, under the level's parent.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class SetLevelParent : public engine::Behaviour {
    PP_TYPE(SetLevelParent, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> child;

    static void describe(engine::TypeBuilder<SetLevelParent>& t);
    // Nothing when there is no level at all.
    void setLevelParent();

  protected:
    void onEnable() override { setLevelParent(); }
};

class SetSceneParent : public engine::Behaviour {
    PP_TYPE(SetSceneParent, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<SetSceneParent>&) {}

  protected:
    // Without a Level above it, logs one error naming its object and stays where it is.
    void onEnable() override;
};
