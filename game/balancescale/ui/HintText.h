// The component of the hint-text templates (short, long and on-top): the HUD fills its text.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"

namespace BalanceScale {

class HintText : public engine::Behaviour {
    PP_TYPE_NAMED(HintText, engine::Behaviour, "BalanceScale.HintText")
  public:
    engine::Handle<engine::Text> text;

    static void describe(engine::TypeBuilder<HintText>& t) { t.field("text", &HintText::text); }

    // Into `text`, else the first label on the object or below it.
    void setText(const std::string& value) {
        engine::Text* label = text.get();
        if (!label) label = gameObject().getComponentInChildren<engine::Text>(true);
        if (label) label->setText(value);
    }
};

}  // namespace BalanceScale
