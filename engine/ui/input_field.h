// A text entry control. Clicking it (while interactable) focuses it and opens the on-screen keyboard
// with its text; while focused, the keyboard's text becomes the field's text (limited to characterLimit
// characters; onValueChanged on each change). Submitting the keyboard ends the edit (onEndEdit with the
// text); cancelling restores the text from before the edit (then onEndEdit). The text component shows
// the text (one '*' per character for passwords); the placeholder is enabled while the text is empty.
#pragma once

#include <memory>
#include <string>

#include "engine/content/persistent_event.h"
#include "engine/input/touch_screen_keyboard.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class TextGraphic;

enum class InputContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin
};
enum class InputLineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class InputField : public Selectable, public PointerClickHandler, public SubmitHandler {
    PP_TYPE(InputField, Selectable)
  public:
    static void describe(TypeBuilder<InputField>& t);

    Handle<TextGraphic> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;  // 0: none
    InputContentType contentType = InputContentType::Standard;
    InputLineType lineType = InputLineType::SingleLine;
    PersistentEvent<std::string> onValueChanged;
    PersistentEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);
    bool isFocused() const { return keyboard_ != nullptr; }
    void activateInputField();
    void deactivateInputField();

    void onPointerClick(PointerEventData& e) override;
    void onSubmit(BaseEventData& e) override;

    void onFieldsChanged() override;

  protected:
    void update() override;
    void onDisable() override;

  private:
    void set(std::string text, bool notify);
    void refreshDisplay();
    std::string text_;
    std::string original_;
    std::shared_ptr<TouchScreenKeyboard> keyboard_;
};

}  // namespace engine

PP_ENUM(engine::InputContentType, {engine::InputContentType::Standard, "Standard"},
        {engine::InputContentType::Autocorrected, "Autocorrected"},
        {engine::InputContentType::IntegerNumber, "IntegerNumber"},
        {engine::InputContentType::DecimalNumber, "DecimalNumber"},
        {engine::InputContentType::Alphanumeric, "Alphanumeric"}, {engine::InputContentType::Name, "Name"},
        {engine::InputContentType::EmailAddress, "EmailAddress"},
        {engine::InputContentType::Password, "Password"}, {engine::InputContentType::Pin, "Pin"})
PP_ENUM(engine::InputLineType, {engine::InputLineType::SingleLine, "SingleLine"},
        {engine::InputLineType::MultiLineSubmit, "MultiLineSubmit"},
        {engine::InputLineType::MultiLineNewline, "MultiLineNewline"})
