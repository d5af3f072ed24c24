// The player's stars: collected coins add to them. One in the scene, reached through Instance() once it
// has woken.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class StarManager : public engine::Behaviour {
    PP_TYPE(StarManager, engine::Behaviour)
  public:
    static StarManager* Instance() { return instance_.get(); }

    int starCount = 0;

    void addStars(int count) { starCount += count; }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<StarManager> instance_;
};
