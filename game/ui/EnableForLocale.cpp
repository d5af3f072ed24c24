/*
 * Compares the selected language's code with the wanted one once, at start, so later language
 * changes have no effect.
 */
#include "game/ui/EnableForLocale.h"

#include "engine/localization/localization_settings.h"

void EnableForLocale::start() {
    const engine::Locale* selected = engine::LocalizationSettings::selectedLocale();
    if (selected && selected->code == locale) component->setEnabled(true);
}

PP_TYPE_IMPL(EnableForLocale)
