// One language of the language screen: shows its flag, a check mark while its language is selected, and
// selects that language when clicked.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}
class LanguageModel;

class LanguageButton : public engine::Behaviour {
    PP_TYPE(LanguageButton, engine::Behaviour)
  public:
    engine::Handle<engine::Image> flagImage;
    engine::Handle<LanguageModel> model;
    engine::Handle<engine::Image> checkmarkImage;

    static void describe(engine::TypeBuilder<LanguageButton>& t);

    void refresh();
    void setSelected(bool b);
    // Selects the model's locale and refreshes the language screen above; nothing for an unknown locale.
    void handleClick();

  protected:
    void start() override { refresh(); }
};
