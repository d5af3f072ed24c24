// Keeps "!" out of the localized text of its object: removed from the label when created and after each
// resolved text.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Text;
}

class RemoveExclamationMarksFromLocalizedText : public engine::Behaviour {
    PP_TYPE(RemoveExclamationMarksFromLocalizedText, engine::Behaviour)
  public:
    engine::Handle<engine::Text> text;

    void removeExclamationMarks();

  protected:
    void awake() override;
};
