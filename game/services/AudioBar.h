// A bar whose height shows a level: its local scale is (1, height x heightScaleMultiplier, 1).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"

class AudioBar : public engine::Behaviour {
    PP_TYPE(AudioBar, engine::Behaviour)
  public:
    engine::Handle<engine::Image> image;
    float heightScaleMultiplier = 1;

    static void describe(engine::TypeBuilder<AudioBar>& t) {
        t.field("image", &AudioBar::image).field("heightScaleMultiplier", &AudioBar::heightScaleMultiplier);
    }

    float getHeight() const { return height; }
    void setHeight(float value);
    void setHeightScaleMultiplier(float m);

  private:
    void applyScale();
    float height = 0;
};
