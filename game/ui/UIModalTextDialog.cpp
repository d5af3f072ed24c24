/*
 * Fills the dialog's title and message in one of two ways: localized entries go to the
 * localize-text components, plain strings straight to the text component on the same object. Both
 * start from the same two handles, and an unset handle leaves its part as it was.
 */
#include "game/ui/UIModalTextDialog.h"

#include "engine/localization/localized_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void UIModalTextDialog::describe(engine::TypeBuilder<UIModalTextDialog>& t) {
    t.field("titleText", &UIModalTextDialog::titleText)
        .field("messageText", &UIModalTextDialog::messageText)
        .field("dialog", &UIModalTextDialog::dialog)
        .field("modalId", &UIModalTextDialog::modalId);
}

namespace {

void setLocalized(engine::LocalizedText* component, const engine::LocalizedString& entry) {
    if (!component) return;
    component->setStringReference(entry);
    // Comes after the new reference is set, so both the refresh and the enabling find the new
    // entry in place.
    if (component->enabled())
        component->refreshString();
    else
        component->setEnabled(true);
}

void setPlain(engine::LocalizedText* component, const std::string& text) {
    if (!component) return;
    if (auto* label = component->gameObject().getComponent<engine::Text>()) label->setText(text);
}

}  // namespace

void UIModalTextDialog::setMessage(const engine::LocalizedString& title,
                                   const engine::LocalizedString& message, bool) {
    setLocalized(titleText.get(), title);
    setLocalized(messageText.get(), message);
}

void UIModalTextDialog::setMessage(const std::string& title, const std::string& message, bool) {
    setPlain(titleText.get(), title);
    setPlain(messageText.get(), message);
}

// Adds to the present position, so calls add up: (0, 10) twice moves the box by (0, 20).
void UIModalTextDialog::moveDialog(engine::Vector2 by) {
    if (engine::RectTransform* box = dialog.get()) box->setAnchoredPosition(box->anchoredPosition() + by);
}

PP_TYPE_IMPL(UIModalTextDialog)
