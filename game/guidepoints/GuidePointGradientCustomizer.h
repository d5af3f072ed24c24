// A marker on a guide point's object: its gradient replaces the default progress colours of the guide
// point's sprite (read when the sprite starts).
#pragma once

#include "engine/render/gradient.h"
#include "engine/scene/component.h"

class GuidePointGradientCustomizer : public engine::Behaviour {
    PP_TYPE(GuidePointGradientCustomizer, engine::Behaviour)
  public:
    engine::Gradient gradient;

    static void describe(engine::TypeBuilder<GuidePointGradientCustomizer>& t) {
        t.field("gradient", &GuidePointGradientCustomizer::gradient);
    }
};
