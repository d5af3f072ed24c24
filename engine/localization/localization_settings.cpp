/*
 * Holds the locales, the selection, the string tables and the change listeners in one State
 * obtained from engineState. Calls that need locales go through initialized(), which loads the
 * list on first use and picks a selection. The path, folder and persistence setters use state()
 * directly and trigger no load, so a locales path or persistence choice meant for that first load
 * must be set before it.
 */
#include "engine/localization/localization_settings.h"

#include <map>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine_state.h"
#include "engine/scene/handle.h"
#include "engine/settings/settings.h"

namespace engine {
namespace {

constexpr const char* SelectionKey = "SelectedLocale";

struct State {
    bool initialized = false;
    std::vector<Locale> locales;
    std::string defaultCode;
    std::string selected;
    // Tables loaded from content are cached here, apart from the registered ones, so that changing
    // the folder can drop them alone.
    std::map<std::string, Handle<StringTableCollection>> tables;
    std::map<std::string, Handle<StringTableCollection>> registered;
    std::string tablesFolder = "localization/tables";
    std::string localesPath = "localization/locales";
    bool persist = true;
    Event<const Locale&> changed;
};

State& state() {
    return engineState<State>();
}

// Leaves the selection empty only when there are no locales. With locales en and fr, default "de"
// and stored "es", neither code is available, so "en" is picked. This neither writes to the
// settings nor fires the change event.
void chooseSelection(State& s) {
    s.selected.clear();
    auto available = [&](const std::string& code) {
        for (const auto& l : s.locales)
            if (l.code == code) return true;
        return false;
    };
    if (s.persist) {
        const std::string stored = Settings::instance().getString(SelectionKey, "");
        if (!stored.empty() && available(stored)) s.selected = stored;
    }
    if (s.selected.empty() && available(s.defaultCode)) s.selected = s.defaultCode;
    if (s.selected.empty() && !s.locales.empty()) s.selected = s.locales.front().code;
}

State& initialized() {
    State& s = state();
    if (s.initialized) return s;
    // Set before loading, so a failed load is warned about once and not retried on each call.
    s.initialized = true;
    if (s.locales.empty()) {
        if (auto* list = Resources::load<LocaleList>(s.localesPath)) {
            s.locales = list->locales;
            s.defaultCode = list->defaultLocale;
        } else {
            Log::warning("Localization: no locales at " + s.localesPath);
        }
    }
    chooseSelection(s);
    return s;
}

}  // namespace

const std::vector<Locale>& LocalizationSettings::availableLocales() {
    return initialized().locales;
}

// The pointer refers into the State's own list, so it must not be kept across setLocales() or
// reset().
const Locale* LocalizationSettings::findLocale(const std::string& code) {
    for (const auto& l : initialized().locales)
        if (l.code == code) return &l;
    return nullptr;
}

const Locale* LocalizationSettings::selectedLocale() {
    return findLocale(initialized().selected);
}

const Locale* LocalizationSettings::defaultLocale() {
    State& s = initialized();
    if (const Locale* l = findLocale(s.defaultCode)) return l;
    return s.locales.empty() ? nullptr : &s.locales.front();
}

bool LocalizationSettings::setSelectedLocale(const std::string& code) {
    State& s = initialized();
    const Locale* locale = findLocale(code);
    if (!locale) {
        Log::warning("Localization: no locale " + code);
        return false;
    }
    // Selecting the current locale again succeeds without saving or notifying.
    if (s.selected == code) return true;
    // Stored before the event fires, so listeners that resolve texts already see the new locale.
    s.selected = code;
    if (s.persist) {
        Settings::instance().setString(SelectionKey, code);
        Settings::instance().save();
    }
    // Listeners get a copy because one of them could replace the locale list, which would leave
    // the pointer dangling.
    const Locale copy = *locale;
    s.changed.invoke(copy);
    return true;
}

// Uses state(), so connecting a listener does not load the locales.
Event<const Locale&>& LocalizationSettings::selectedLocaleChanged() {
    return state().changed;
}

void LocalizationSettings::setLocales(std::vector<Locale> locales, std::string defaultCode) {
    State& s = state();
    // Marks the state as initialized so that a later first use does not load the content list.
    s.initialized = true;
    s.locales = std::move(locales);
    s.defaultCode = std::move(defaultCode);
    chooseSelection(s);
}

const StringTableCollection* LocalizationSettings::table(const std::string& name) {
    State& s = initialized();
    // Registered tables come first and so hide a content table of the same name. An empty handle
    // falls through to the next source.
    if (auto it = s.registered.find(name); it != s.registered.end() && it->second) return it->second.get();
    if (auto it = s.tables.find(name); it != s.tables.end() && it->second) return it->second.get();
    if (!isValidResourceName(name)) {
        Log::error("Localization: not a table name: \"" + name + "\"");
        return nullptr;
    }
    auto* t = Resources::load<StringTableCollection>(s.tablesFolder + "/" + name);
    if (!t) {
        Log::warning("Localization: no string table " + name);
        return nullptr;
    }
    // Only successful loads are cached; a missing table is looked up, and warned about, again on
    // the next call.
    s.tables[name] = t;
    return t;
}

void LocalizationSettings::registerTable(StringTableCollection* table) {
    // The key is the tableName at this moment; a second table with the same name replaces the
    // first.
    if (table) state().registered[table->tableName] = table;
}

void LocalizationSettings::setTablesFolder(std::string folder) {
    state().tablesFolder = std::move(folder);
    // The cache is keyed by name alone, so without this it would keep returning tables from the
    // old folder.
    state().tables.clear();
}

void LocalizationSettings::setLocalesPath(std::string path) {
    state().localesPath = std::move(path);
}
void LocalizationSettings::setPersistSelection(bool on) {
    state().persist = on;
}

void LocalizationSettings::reset() {
    state() = State();
}

}  // namespace engine
