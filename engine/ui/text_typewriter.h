// Types a label's text in one character at a time and takes it away again one character at a time,
// from the first to the last. Every character of the visible text (spaces too) takes one step of
// 1 / charactersPerSecond seconds of scaled time; the label's own visibility window
// (firstVisibleCharacter, maxVisibleCharacters) shows the progress, so layout never changes while it
// types.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"

namespace engine {

class TextTypewriter : public Behaviour {
    PP_TYPE(TextTypewriter, Behaviour)
  public:
    static void describe(TypeBuilder<TextTypewriter>& t);

    enum class Phase { Idle, Showing, Disappearing };

    // The label; the first one on this object when none is set.
    Handle<TextGraphic> label;
    float charactersPerSecond = 30;
    // Raised once the whole text shows, and once the last character has gone.
    Event<> textShowed;
    Event<> textDisappeared;

    // Puts `text` in the label with nothing shown, then types it in.
    void showText(const std::string& text);
    // Types the label's current text in from its first character.
    void startShowingText();
    // Takes the shown text away from its first character; an empty text is gone at once.
    void startDisappearingText();
    // Shows the whole text at once.
    void skipTypewriter();

    Phase phase() const { return phase_; }
    // The characters the label shows now, in order (spaces included), without rich-text tags.
    std::u32string visibleCharacters() const;

  protected:
    void update() override;

  private:
    TextGraphic* target();
    const TextGraphic* target() const;
    void apply(TextGraphic& t, int count);
    Phase phase_ = Phase::Idle;
    float progress_ = 0;
};

}  // namespace engine

PP_ENUM(engine::TextTypewriter::Phase, {engine::TextTypewriter::Phase::Idle, "Idle"},
        {engine::TextTypewriter::Phase::Showing, "Showing"},
        {engine::TextTypewriter::Phase::Disappearing, "Disappearing"})
