/*
 * Moves a label's visibility window over time to type its text in or take it away. A start method
 * sets the phase and the window, update() then advances progress_ by scaled time and writes the
 * character count to one edge of the window, and an event is raised when the run ends. The phase
 * returns to Idle before each event, so a handler can start the next run at once.
 */
#include "engine/ui/text_typewriter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {

void TextTypewriter::describe(TypeBuilder<TextTypewriter>& t) {
    t.field("label", &TextTypewriter::label)
        .field("charactersPerSecond", &TextTypewriter::charactersPerSecond)
        .operation("startShowingText", &TextTypewriter::startShowingText)
        .operation("startDisappearingText", &TextTypewriter::startDisappearingText)
        .operation("skipTypewriter", &TextTypewriter::skipTypewriter);
}

// Stores the label it finds, so later calls skip the search; the const overload below searches
// without storing.
TextGraphic* TextTypewriter::target() {
    if (!label) label = gameObject().getComponent<TextGraphic>();
    return label.get();
}

const TextGraphic* TextTypewriter::target() const {
    return label ? label.get() : gameObject().getComponent<TextGraphic>();
}

void TextTypewriter::showText(const std::string& text) {
    if (TextGraphic* t = target()) t->setText(text);
    startShowingText();
}

void TextTypewriter::startShowingText() {
    TextGraphic* t = target();
    if (!t) return;
    phase_ = Phase::Showing;
    progress_ = 0;
    t->firstVisibleCharacter = 0;
    t->maxVisibleCharacters = 0;
    // Nothing to type, so the run ends here and does not wait for an update.
    if (t->characterCount() == 0) {
        phase_ = Phase::Idle;
        textShowed.invoke();
    }
}

void TextTypewriter::startDisappearingText() {
    TextGraphic* t = target();
    if (!t) return;
    // What is not typed yet never shows: it goes from what stands now.
    const int count = t->characterCount();
    // A negative maximum means all, so it becomes a real count that update() can use as the end.
    // With 4 of 10 characters typed, only those 4 are taken away.
    const int shown = t->maxVisibleCharacters < 0 ? count : std::min(t->maxVisibleCharacters, count);
    t->maxVisibleCharacters = shown;
    // Starts from characters already gone, so calling this during a disappearing run continues it.
    progress_ = float(std::clamp(t->firstVisibleCharacter, 0, shown));
    phase_ = Phase::Disappearing;
    if (int(progress_) >= shown) {
        t->firstVisibleCharacter = shown;
        phase_ = Phase::Idle;
        textDisappeared.invoke();
    }
}

void TextTypewriter::skipTypewriter() {
    TextGraphic* t = target();
    if (!t) return;
    t->firstVisibleCharacter = 0;
    t->maxVisibleCharacters = -1;
    // An idle label just gets its full window, without an event.
    if (phase_ == Phase::Showing) {
        phase_ = Phase::Idle;
        textShowed.invoke();
    }
}

void TextTypewriter::apply(TextGraphic& t, int count) {
    if (phase_ == Phase::Showing) t.maxVisibleCharacters = count;
    if (phase_ == Phase::Disappearing) t.firstVisibleCharacter = count;
}

void TextTypewriter::update() {
    if (phase_ == Phase::Idle) return;
    TextGraphic* t = target();
    if (!t) {
        phase_ = Phase::Idle;
        return;
    }
    // Read again on each update, so text lengthened while typing is typed to its new end.
    const int total = phase_ == Phase::Showing ? t->characterCount()
                                               : std::min(t->maxVisibleCharacters, t->characterCount());
    // At 30 characters per second and 1/60 s frames, progress grows by 0.5, one character every
    // second frame. A negative speed counts as 0 and holds the run still.
    progress_ += Time::deltaTime() * std::max(charactersPerSecond, 0.0f);
    // A step ends a hair early rather than a frame late on rounding.
    const int count = std::min(total, int(std::floor(progress_ + 1e-3f)));
    apply(*t, count);
    if (count < total) return;
    const Phase ended = phase_;
    phase_ = Phase::Idle;
    if (ended == Phase::Showing) {
        // Lifts the limit, so a longer text set later shows whole.
        t->maxVisibleCharacters = -1;
        textShowed.invoke();
    } else {
        textDisappeared.invoke();
    }
}

std::u32string TextTypewriter::visibleCharacters() const {
    const TextGraphic* t = target();
    if (!t) return {};
    const std::u32string all = t->visibleText();
    const int count = int(all.size());
    const int end = t->maxVisibleCharacters < 0 ? count : std::min(t->maxVisibleCharacters, count);
    // Clamping to end, not count, keeps the length below from going negative.
    const int begin = std::clamp(t->firstVisibleCharacter, 0, end);
    return all.substr(size_t(begin), size_t(end - begin));
}

}  // namespace engine

PP_TYPE_IMPL(engine::TextTypewriter)
