// The standard transition showing a message: once covered it holds `duration` seconds with the message
// visible before the action runs, and fades all its graphics (the message too) out as it uncovers.
#pragma once

#include <string>

#include "game/ui/UITransition.h"

namespace engine {
class Text;
}

class UITransitionWithMessage : public UITransition {
    PP_TYPE(UITransitionWithMessage, UITransition)
  public:
    float duration = 0;
    std::string message;
    engine::Handle<engine::Text> text;

    static void describe(engine::TypeBuilder<UITransitionWithMessage>& t);

    engine::Task doAction(Action action) override;

  protected:
    void start() override;
};
