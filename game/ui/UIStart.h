// A start screen: a title over the screen base's buttons, all set up in its template.
#pragma once

#include "engine/scene/handle.h"
#include "game/ui/UIManager.h"

namespace engine {
class Text;
}

class UIStart : public UIManager {
    PP_TYPE(UIStart, UIManager)
  public:
    engine::Handle<engine::Text> titleText;

    static void describe(engine::TypeBuilder<UIStart>& t);
};
