// A two-choice screen template: its texts, buttons and colours are set up by the template.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/UIManager.h"

// Gives a two-choice screen its data and adds no behaviour to UIManager: no method is overridden
// here and nothing reacts to the buttons in this class. describe binds each member to a registered
// name, which is how a template's values reach it. A member left out of describe would keep its
// default, so new ones need an entry there too.
class TextChoiceSelectionUI : public UIManager {
    PP_TYPE(TextChoiceSelectionUI, UIManager)
  public:
    engine::Handle<engine::Text> topText;
    engine::Handle<engine::Text> bottomText;
    engine::Handle<engine::Button> topButton;
    engine::Handle<engine::Button> bottomButton;
    engine::Color greenColor;
    engine::Color redColor;
    engine::Color grayColor;

    static void describe(engine::TypeBuilder<TextChoiceSelectionUI>& t) {
        t.field("topText", &TextChoiceSelectionUI::topText)
            .field("bottomText", &TextChoiceSelectionUI::bottomText)
            .field("topButton", &TextChoiceSelectionUI::topButton)
            .field("bottomButton", &TextChoiceSelectionUI::bottomButton)
            .field("greenColor", &TextChoiceSelectionUI::greenColor)
            .field("redColor", &TextChoiceSelectionUI::redColor)
            .field("grayColor", &TextChoiceSelectionUI::grayColor);
    }
};
