/*
 * Upper-cases text one code point at a time by fixed ranges, without regard to the language in
 * use. The component applies this to each string the localized text announces, and to whatever the
 * labels hold in start() and after a fixed step. Repeating it does no harm, because capitals map
 * to themselves.
 */
#include "game/ui/CapitalizeLocalizedText.h"

#include "engine/input/utf8.h"
#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"

namespace {

char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, sitting among the letters. The German sharp s (0xDF) lies below
    // the range and stays as it is.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;  // Latin-1
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {  // Latin Extended-A: pairs, odd letters lower case
        // These four have no capital directly below them, so the pair rule would turn them into
        // unrelated letters.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        // In these two stretches the capital is the odd one: 0x142 gives 0x141, whereas elsewhere
        // in the block 0x101 gives 0x100.
        const bool shiftedPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (shiftedPairs) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek
    // The final sigma shares its capital with the ordinary one; subtracting 0x20 would give 0x3A2,
    // which is no letter.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

}  // namespace

std::string CapitalizeLocalizedText::toUpper(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();)
        engine::utf8::append(out, upper(engine::utf8::next(s, i)));
    return out;
}

void CapitalizeLocalizedText::awake() {
    text = getComponent<engine::Text>();
    tmp_text = getComponent<engine::RichText>();
    if (engine::LocalizedText* localized = getComponent<engine::LocalizedText>())
        localized->onUpdateString.addListener([this](std::string s) { onUpdateString(s); }, this);
    startTask(doCapitalizeAfterPhysicsStep());
}

void CapitalizeLocalizedText::start() {
    capitalizeCurrent();
}

void CapitalizeLocalizedText::onUpdateString(const std::string& s) {
    const std::string upperCased = toUpper(s);
    if (engine::Text* label = text.get()) label->text = upperCased;
    if (engine::RichText* rich = tmp_text.get()) rich->text = upperCased;
}

void CapitalizeLocalizedText::capitalizeCurrent() {
    if (engine::Text* label = text.get()) label->text = toUpper(label->text);
    if (engine::RichText* rich = tmp_text.get()) rich->text = toUpper(rich->text);
}

engine::Task CapitalizeLocalizedText::doCapitalizeAfterPhysicsStep() {
    co_await engine::nextFixedStep();
    capitalizeCurrent();
}

PP_TYPE_IMPL(CapitalizeLocalizedText)
