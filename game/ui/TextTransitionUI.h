// A text shown between two steps; its template sets it up.
#pragma once

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/ui/UIManager.h"

class TextTransitionUI : public UIManager {
    PP_TYPE(TextTransitionUI, UIManager)
  public:
    engine::Handle<engine::Text> text;

    static void describe(engine::TypeBuilder<TextTransitionUI>& t) {
        t.field("text", &TextTransitionUI::text);
    }
};
