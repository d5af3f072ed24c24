// A level's message label: a text in a container that is sized to the text (its preferred width + 100,
// never wider than the screen less 60 pixels), with an icon that a loading animation can replace.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class LevelMessageText : public engine::Behaviour {
    PP_TYPE(LevelMessageText, engine::Behaviour)
  public:
    static constexpr float kContainerPadding = 100;
    static constexpr float kScreenMargin = 60;

    engine::Handle<engine::Text> text;
    engine::Handle<engine::RectTransform> container;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GameObject> loadingAnimation;

    static void describe(engine::TypeBuilder<LevelMessageText>& t) {
        t.field("text", &LevelMessageText::text)
            .field("container", &LevelMessageText::container)
            .field("icon", &LevelMessageText::icon)
            .field("loadingAnimation", &LevelMessageText::loadingAnimation);
    }

    // Shows the message and fits the container to it.
    void setText(const std::string& message);
    void showLoadingAnimation();
    void clearText() { gameObject().setActive(false); }

    // Shows `message` in `label` and sizes `box` to it, as the message and title labels do.
    static void showFitted(engine::GameObject& owner, engine::Text* label, engine::RectTransform* box,
                           const std::string& message);
};
