#include "engine/ui/button.h"

namespace engine {

bool Button::press() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

void Button::onPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    press();
}

void Button::onSubmit(BaseEventData&) {
    press();
}

PP_REGISTER_TYPE(Button)

}  // namespace engine
