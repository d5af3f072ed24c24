// A coloured part of an object: setColor gives its renderer's own material instance the colour type's
// display colour, shifted in brightness by colorOffset.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"

namespace Common {

class ColorTypeAware : public engine::Behaviour {
    PP_TYPE_NAMED(ColorTypeAware, engine::Behaviour, "Common.ColorTypeAware")
  public:
    engine::Handle<engine::Renderer> renderer;
    float colorOffset = 0.0f;

    void setColor(ColorType type);

    static void describe(engine::TypeBuilder<ColorTypeAware>& t) {
        t.field("renderer", &ColorTypeAware::renderer).field("colorOffset", &ColorTypeAware::colorOffset);
    }
};

}  // namespace Common
