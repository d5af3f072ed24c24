/*
 * Binds the locale list's members to the field names used in content.
 */
#include "engine/localization/locale.h"

namespace engine {

void LocaleList::describe(TypeBuilder<LocaleList>& t) {
    t.field("locales", &LocaleList::locales).field("defaultLocale", &LocaleList::defaultLocale);
}

}  // namespace engine

PP_TYPE_IMPL(engine::LocaleList)
