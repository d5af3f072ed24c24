// A clickable control: onClick fires on a click (or a submit) while the button is interactable. Content
// binds calls to onClick; code adds listeners (onClick.addListener). A code listener's exception propagates
// to whoever clicked (the event system logs it).
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
    PP_TYPE(Button, Selectable)
  public:
    static void describe(TypeBuilder<Button>& t);

    PersistentEvent<> onClick;

    // Clicks from code (the bot, tests): fires onClick when interactable; returns whether it fired.
    bool press();
    void pressOperation();

    void onPointerClick(PointerEventData& e) override;
    void onSubmit(BaseEventData& e) override;
};

}  // namespace engine
