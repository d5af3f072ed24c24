// The light of the globe menu's camera: the globe level turns it on, every road-sorting level turns it
// off. One lives in the game scene for the whole run.
#pragma once

#include "engine/render/light.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace RoadSort {

class MenuCameraLight : public engine::Behaviour {
    PP_TYPE_NAMED(MenuCameraLight, engine::Behaviour, "RoadSort.MenuCameraLight")
  public:
    // The last one created.
    static MenuCameraLight* Instance() { return instance_.get(); }

    // The light on the same object, taken when the component is created.
    engine::Handle<engine::Light> light;

    void setVisible(bool visible) {
        if (light) light->setEnabled(visible);
    }

  protected:
    void awake() override {
        instance_ = this;
        light = gameObject().getComponent<engine::Light>();
    }

  private:
    static inline engine::Handle<MenuCameraLight> instance_;
};

}  // namespace RoadSort
