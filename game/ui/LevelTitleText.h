// A level's title label, sized like the message label; by default it belongs to a cut scene step.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class LevelTitleText : public engine::Behaviour {
    PP_TYPE(LevelTitleText, engine::Behaviour)
  public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::RectTransform> container;
    bool tiedToCutScene = true;

    static void describe(engine::TypeBuilder<LevelTitleText>& t) {
        t.field("text", &LevelTitleText::text)
            .field("container", &LevelTitleText::container)
            .field("tiedToCutScene", &LevelTitleText::tiedToCutScene);
    }

    void setText(const std::string& message, bool tied);
    void clearText() { gameObject().setActive(false); }
};
