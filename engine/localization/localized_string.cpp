/*
 * Turns a table and entry reference into formatted text. resolve() takes the selected locale
 * unless one is given, finds the table and the entry, picks the text and fills in the arguments. A
 * step that fails returns early with found still false, so callers can test that instead of an
 * empty text.
 */
#include "engine/localization/localized_string.h"

#include "engine/localization/localization_settings.h"
#include "engine/log/log.h"

namespace engine {

// Makes a single pass, so braces inside an inserted argument are not expanded again. "Level {0} of
// {{{1}}}" with "3" and "9" gives "Level 3 of {9}".
std::string formatLocalized(const std::string& text, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // The j - i < 8 bound allows at most seven digits, which keeps the index from
            // overflowing; a longer number fails the closing brace test and stays as written.
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 8) {
                index = index * 10 + size_t(text[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < text.size() && text[j] == '}' && index < arguments.size()) {
                out += arguments[index];
                i = j;
                continue;
            }
        }
        out += c;
    }
    return out;
}

LocalizedString::Resolution LocalizedString::resolve() const {
    const Locale* locale = LocalizationSettings::selectedLocale();
    if (!locale) return {};
    return resolve(*locale);
}

LocalizedString::Resolution LocalizedString::resolve(const Locale& locale) const {
    Resolution r;
    if (isEmpty()) return r;
    const StringTableCollection* table = LocalizationSettings::table(tableReference);
    if (!table) return r;
    const StringTableEntry* entry = table->findEntry(tableEntryReference);
    if (!entry) {
        Log::warning("Localization: no entry " + std::to_string(tableEntryReference) + " in table " +
                     tableReference);
        return r;
    }
    const std::string* text = entry->textFor(locale.code);
    if (!text) {
        // The default locale's text stands in for a missing translation.
        if (const Locale* fallback = LocalizationSettings::defaultLocale())
            text = entry->textFor(fallback->code);
    }
    // Set before the text check, so an entry without a usable text still reports its key while
    // found is false.
    r.entryKey = entry->key;
    if (!text) return r;
    r.found = true;
    r.text = formatLocalized(*text, arguments);
    return r;
}

}  // namespace engine
