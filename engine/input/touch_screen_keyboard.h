// The on-screen keyboard stand-in. open() shows one (replacing, with status LostFocus, any that was
// open); typed text and submit / cancel come from InputInjector in the Input phase. Closing it leaves
// its text and status readable for whoever still holds it.
#pragma once

#include <memory>
#include <string>

namespace engine {

enum class TouchScreenKeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    Social,
    Search
};

class TouchScreenKeyboard {
  public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    static std::shared_ptr<TouchScreenKeyboard> open(
        std::string text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
        bool autocorrection = true, bool multiline = false, bool secure = false, bool alert = false,
        std::string placeholder = "", int characterLimit = 0);
    static bool isSupported() { return true; }
    // The keyboard that is open now, or null.
    static std::shared_ptr<TouchScreenKeyboard> current();
    static bool visible();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    Status status() const { return status_; }
    bool active() const { return active_; }
    // Deactivating closes it with status LostFocus when it was still visible.
    void setActive(bool active);
    void close() { setActive(false); }

    TouchScreenKeyboardType type() const { return type_; }
    bool autocorrection() const { return autocorrection_; }
    bool multiline() const { return multiline_; }
    bool secure() const { return secure_; }
    const std::string& placeholder() const { return placeholder_; }
    int characterLimit() const { return characterLimit_; }  // 0 = no limit (counted in characters)

    // Applied by the Input phase.
    void applyTypedText(const std::string& typed);
    void finish(Status status);

    TouchScreenKeyboard() = default;

  private:
    std::string text_;
    std::string placeholder_;
    Status status_ = Status::Visible;
    TouchScreenKeyboardType type_ = TouchScreenKeyboardType::Default;
    bool active_ = true;
    bool autocorrection_ = true;
    bool multiline_ = false;
    bool secure_ = false;
    int characterLimit_ = 0;
};

}  // namespace engine
