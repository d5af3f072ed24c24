/*
 * Tracks the one open on-screen keyboard in a shared slot and edits its text. open() finishes the
 * previous keyboard before filling the slot; setActive(false) and finish() empty it again if it
 * still holds that keyboard. Typed text is applied only while the keyboard is active and visible.
 */
#include "engine/input/touch_screen_keyboard.h"

#include "engine/input/utf8.h"

namespace engine {
namespace {

std::shared_ptr<TouchScreenKeyboard>& currentKeyboard() {
    static std::shared_ptr<TouchScreenKeyboard> k;
    return k;
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::open(std::string text, TouchScreenKeyboardType type,
                                                               bool autocorrection, bool multiline,
                                                               bool secure, bool /*alert*/,
                                                               std::string placeholder, int characterLimit) {
    if (auto& previous = currentKeyboard()) previous->finish(Status::LostFocus);
    auto k = std::make_shared<TouchScreenKeyboard>();
    k->type_ = type;
    k->autocorrection_ = autocorrection;
    k->multiline_ = multiline;
    k->secure_ = secure;
    k->placeholder_ = std::move(placeholder);
    k->characterLimit_ = characterLimit < 0 ? 0 : characterLimit;
    // This must follow the characterLimit_ assignment, so that the initial text is cut to the
    // limit too.
    k->setText(std::move(text));
    currentKeyboard() = k;
    return k;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::current() {
    return currentKeyboard();
}
bool TouchScreenKeyboard::visible() {
    const auto& k = currentKeyboard();
    return k && k->active_ && k->status_ == Status::Visible;
}

// The limit counts code points, not bytes: with a limit of 3, "héllo" becomes "hél", which is 4
// bytes. Text within the limit is stored without being decoded and encoded again.
void TouchScreenKeyboard::setText(std::string text) {
    if (characterLimit_ > 0 && utf8::length(text) > size_t(characterLimit_)) {
        auto cps = utf8::decode(text);
        cps.resize(size_t(characterLimit_));
        text = utf8::encode(cps);
    }
    text_ = std::move(text);
}

void TouchScreenKeyboard::setActive(bool active) {
    if (active) {
        active_ = true;
        return;
    }
    if (status_ == Status::Visible) status_ = Status::LostFocus;
    active_ = false;
    if (currentKeyboard().get() == this) currentKeyboard().reset();
}

// Works on code points so that a backspace removes a whole one, not a single byte. The limit is
// checked per character, so a backspace makes room within the same call: limit 3, text "abc" and
// typed "\bd" give "abd".
void TouchScreenKeyboard::applyTypedText(const std::string& typed) {
    if (!active_ || status_ != Status::Visible) return;
    auto cps = utf8::decode(text_);
    for (char32_t c : utf8::decode(typed)) {
        if (c == U'\b') {
            if (!cps.empty()) cps.pop_back();
        } else if ((c == U'\n' || c == U'\r') && !multiline_) {
            continue;
        } else if (characterLimit_ == 0 || cps.size() < size_t(characterLimit_)) {
            cps.push_back(c);
        }
    }
    text_ = utf8::encode(cps);
}

// The first final status wins; later calls return without changing it.
void TouchScreenKeyboard::finish(Status status) {
    if (status_ != Status::Visible) return;
    status_ = status;
    active_ = false;
    // Keep this last: the slot may hold the final reference, in which case reset() destroys this
    // object.
    if (currentKeyboard().get() == this) currentKeyboard().reset();
}

}  // namespace engine
