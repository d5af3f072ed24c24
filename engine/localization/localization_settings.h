// The localization package: the available locales, the selected locale and the string tables.
//
// On first use the locales come from the content asset "localization/locales" (or from setLocales in
// code). The selected locale is the one stored from the last run (stored settings, key
// "SelectedLocale") when it is still available, else the list's default locale, else the first.
// Selecting another locale stores it and fires selectedLocaleChanged, which makes every enabled
// LocalizedText resolve again.
// Tables are found by name: "Levels" is the content asset "localization/tables/Levels" (the folder is
// settable for tests); a name that is not one safe path part is refused. Tables built in code can be
// registered under their tableName.
// All of it belongs to the current engine: a new engine starts from the content's locales again.
#pragma once

#include <string>
#include <vector>

#include "engine/localization/locale.h"
#include "engine/localization/string_table.h"
#include "engine/scene/event.h"

namespace engine {

class LocalizationSettings {
  public:
    static const std::vector<Locale>& availableLocales();
    static const Locale* findLocale(const std::string& code);
    // Never null once there is at least one locale.
    static const Locale* selectedLocale();
    // The list's default locale (the first when the default is not available).
    static const Locale* defaultLocale();
    // False (nothing changes) when the code is not an available locale.
    static bool setSelectedLocale(const std::string& code);
    static bool setSelectedLocale(const Locale& locale) { return setSelectedLocale(locale.code); }
    static Event<const Locale&>& selectedLocaleChanged();

    // Replaces the locales (instead of the content list); the selection is worked out again.
    static void setLocales(std::vector<Locale> locales, std::string defaultCode);

    static const StringTableCollection* table(const std::string& name);
    static void registerTable(StringTableCollection* table);
    static void setTablesFolder(std::string folder);  // "localization/tables" by default
    static void setLocalesPath(std::string path);     // "localization/locales" by default
    // Stores the selection in the settings store (on by default).
    static void setPersistSelection(bool on);

    // Forgets locales, selection, tables and listeners; for tests.
    static void reset();
};

}  // namespace engine
