/*
 * Left clicks, submits and the content operation end in press(), which fires onClick and returns
 * true only while the control is interactable; otherwise it returns false.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::describe(TypeBuilder<Button>& t) {
    t.field("onClick", &Button::onClick).operation("press", &Button::pressOperation);
}

void Button::pressOperation() {
    press();
}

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

}  // namespace engine

PP_TYPE_IMPL(engine::Button)
