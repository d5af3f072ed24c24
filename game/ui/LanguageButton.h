// One language of the language screen: shows its flag and its name (when the template has a label for
// it), a check mark while its language is selected, and selects that language when clicked. A button
// without a model shows nothing selected and does nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class TextGraphic;
}  // namespace engine
class LanguageModel;

class LanguageButton : public engine::Behaviour {
    PP_TYPE(LanguageButton, engine::Behaviour)
  public:
    engine::Handle<engine::Image> flagImage;
    engine::Handle<LanguageModel> model;
    engine::Handle<engine::Image> checkmarkImage;
    engine::Handle<engine::TextGraphic> nameText;  // optional: the language's name

    static void describe(engine::TypeBuilder<LanguageButton>& t);

    void refresh();
    void setSelected(bool b);
    // Selects the model's locale and refreshes the language screen above; nothing for an unknown locale.
    void handleClick();

  protected:
    void start() override { refresh(); }
};
