/*
 * Runs a text edit through the on-screen keyboard and mirrors the text into the display
 * components. keyboard_ is both the open session and the focus flag. Activation stores the text
 * and opens the keyboard, update() copies its text each frame, and any status other than Visible
 * ends the edit. Edits and setter calls pass through set(), which applies the limit, refreshes the
 * display and notifies.
 */
#include "engine/ui/input_field.h"

#include "engine/input/utf8.h"
#include "engine/ui/text.h"

namespace engine {

void InputField::describe(TypeBuilder<InputField>& t) {
    t.field("text", &InputField::text_)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("characterLimit", &InputField::characterLimit)
        .field("contentType", &InputField::contentType)
        .field("lineType", &InputField::lineType)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .operation("setText", &InputField::setText);
}

// Field changes write text_ directly, past set(), so the display is brought up to date here and no
// onValueChanged is sent.
void InputField::onFieldsChanged() {
    refreshDisplay();
}

void InputField::setText(std::string text) {
    set(std::move(text), true);
}
void InputField::setTextWithoutNotify(std::string text) {
    set(std::move(text), false);
}

void InputField::set(std::string text, bool notify) {
    // The limit counts characters, not bytes: with a limit of 3, "añbc" (5 bytes) becomes "añb".
    if (characterLimit > 0 && utf8::length(text) > size_t(characterLimit)) {
        auto cps = utf8::decode(text);
        cps.resize(size_t(characterLimit));
        text = utf8::encode(cps);
    }
    // Compared after the cut, so typing past the limit sends nothing, nor do the repeated calls
    // from update() while the text stays the same.
    if (text == text_) return;
    text_ = std::move(text);
    refreshDisplay();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::refreshDisplay() {
    if (TextGraphic* t = textComponent.get()) {
        if (contentType == InputContentType::Password || contentType == InputContentType::Pin)
            t->text = std::string(utf8::length(text_), '*');
        else
            t->text = text_;
    }
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::activateInputField() {
    // A second activation must not reach the next line, or original_ would take the half-edited
    // text and cancelling would restore that.
    if (keyboard_ || !isInteractable()) return;
    original_ = text_;
    const bool secure = contentType == InputContentType::Password || contentType == InputContentType::Pin;
    TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
    if (contentType == InputContentType::IntegerNumber || contentType == InputContentType::Pin)
        type = TouchScreenKeyboardType::NumberPad;
    else if (contentType == InputContentType::DecimalNumber)
        type = TouchScreenKeyboardType::NumbersAndPunctuation;
    else if (contentType == InputContentType::EmailAddress)
        type = TouchScreenKeyboardType::EmailAddress;
    keyboard_ =
        TouchScreenKeyboard::open(text_, type, contentType == InputContentType::Autocorrected,
                                  lineType != InputLineType::SingleLine, secure, false, "", characterLimit);
    select();
}

void InputField::deactivateInputField() {
    if (!keyboard_) return;
    // The session is taken out of the member before any listener runs: listeners see the field
    // unfocused, a nested deactivation returns at once, and a listener may start a new edit.
    auto k = std::move(keyboard_);
    keyboard_.reset();
    if (k->status() == TouchScreenKeyboard::Status::Canceled) set(original_, true);
    k->close();
    onEndEdit.invoke(text_);
}

void InputField::update() {
    if (!keyboard_) return;
    if (keyboard_->status() == TouchScreenKeyboard::Status::Visible) {
        set(keyboard_->text(), true);
        return;
    }
    // Takes over what was typed since the last frame on which the keyboard was visible.
    if (keyboard_->status() == TouchScreenKeyboard::Status::Done) set(keyboard_->text(), true);
    deactivateInputField();
}

// Disabling drops the session without onEndEdit. The text typed so far stays, even though the edit
// was not submitted.
void InputField::onDisable() {
    Selectable::onDisable();
    if (keyboard_) {
        keyboard_->close();
        keyboard_.reset();
    }
}

void InputField::onPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) activateInputField();
}

void InputField::onSubmit(BaseEventData&) {
    if (!keyboard_) activateInputField();
}

}  // namespace engine

PP_TYPE_IMPL(engine::InputField)
