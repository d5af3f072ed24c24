/*
 * Ties a language asset to the engine's locales: by text when looking one up, by address when
 * testing the selection. Nothing is cached, so each query walks the list again.
 */
#include "game/ui/LanguageModel.h"

#include "engine/localization/localization_settings.h"
#include "engine/log/log.h"

void LanguageModel::describe(engine::TypeBuilder<LanguageModel>& t) {
    t.field("locale", &LanguageModel::locale)
        .field("displayName", &LanguageModel::displayName)
        .field("localizedDisplayName", &LanguageModel::localizedDisplayName)
        .field("image", &LanguageModel::image);
}

const engine::Locale* LanguageModel::findLocale() const {
    for (const engine::Locale& available : engine::LocalizationSettings::availableLocales())
        if (available.formatter() == locale) return &available;
    engine::Log::info("Unrecognized locale: " + name());
    return nullptr;
}

bool LanguageModel::isLocaleSelected() const {
    const engine::Locale* found = findLocale();
    // Without the null check, an unknown language would count as selected whenever no locale is
    // selected, since both pointers would be null.
    return found && found == engine::LocalizationSettings::selectedLocale();
}

PP_TYPE_IMPL(LanguageModel)
