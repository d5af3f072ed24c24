/*
 * Turns pointer and selection events into three flags (pressed, hovered, selected) and derives the
 * graphic's tint from them. Handlers change a flag and then call updateTint, which works out the
 * whole state afresh, so the order in which events arrive does not matter to the colour.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine {

void Selectable::describe(TypeBuilder<Selectable>& t) {
    t.field("interactable", &Selectable::interactable)
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("transition", &Selectable::transition)
        .field("colors", &Selectable::colors);
}

void Selectable::awake() {
    // A graphic that was assigned beforehand is kept; the object's own is only a fallback.
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::onEnable() {
    updateTint();
}

void Selectable::onDisable() {
    // selected_ survives disabling, so onEnable can show the selected colour again.
    pressed_ = hovered_ = false;
    if (Graphic* g = targetGraphic.get()) g->setTint(Color::white());
}

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::interactableFor(gameObject());
}

void Selectable::select() {
    EventSystem::current().setSelectedGameObject(&gameObject());
}

void Selectable::updateTint() {
    Graphic* g = targetGraphic.get();
    if (!g || transition != SelectableTransition::ColorTint) return;
    Color c = colors.normalColor;
    // The first match wins: disabled hides every other state, and pressed beats hovered, which
    // beats selected. Writing `interactable` directly does not run this, so the new colour waits
    // for the next call.
    if (!isInteractable())
        c = colors.disabledColor;
    else if (pressed_)
        c = colors.pressedColor;
    else if (hovered_)
        c = colors.highlightedColor;
    else if (selected_)
        c = colors.selectedColor;
    g->setTint(c * colors.colorMultiplier);
}

void Selectable::onPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isInteractable()) return;
    select();
    pressed_ = true;
    updateTint();
}

void Selectable::onPointerUp(PointerEventData& e) {
    // Interactability is not checked here, so a control disabled while held still loses its
    // pressed state.
    if (e.button != PointerButton::Left) return;
    pressed_ = false;
    updateTint();
}

void Selectable::onPointerEnter(PointerEventData&) {
    hovered_ = true;
    updateTint();
}

void Selectable::onPointerExit(PointerEventData&) {
    hovered_ = false;
    updateTint();
}

void Selectable::onSelect(BaseEventData&) {
    selected_ = true;
    updateTint();
}

void Selectable::onDeselect(BaseEventData&) {
    selected_ = false;
    updateTint();
}

}  // namespace engine

PP_TYPE_IMPL(engine::Selectable)
