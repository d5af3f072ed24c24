// A panel with an icon and a text, set up entirely in its template.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SimpleIconMessagePanel : public engine::Behaviour {
    PP_TYPE(SimpleIconMessagePanel, engine::Behaviour)
  public:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
    float duration = 0;

    static void describe(engine::TypeBuilder<SimpleIconMessagePanel>& t);
};
