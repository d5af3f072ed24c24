// Shows the localized text of its object in upper case: each resolved text is written upper-cased into the
// UI text and the rich text found on its object; whatever they hold is upper-cased when it starts and once
// more after the first physics step.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace engine {
class RichText;
class Text;
}  // namespace engine

class CapitalizeLocalizedText : public engine::Behaviour {
    PP_TYPE(CapitalizeLocalizedText, engine::Behaviour)
  public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::RichText> tmp_text;

    // Upper case of UTF-8 text: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters.
    static std::string toUpper(std::string_view s);

    void onUpdateString(const std::string& s);

  protected:
    void awake() override;
    void start() override;

  private:
    void capitalizeCurrent();
    engine::Task doCapitalizeAfterPhysicsStep();
};
