/*
 * Fills the type registry for localization, running the scene and UI registration functions first
 * and then adding this module's three types on every call.
 */
#include "engine/localization/register_types.h"

#include "engine/localization/locale.h"
#include "engine/localization/localized_text.h"
#include "engine/localization/string_table.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "engine/ui/register_types.h"

namespace engine {

void registerLocalizationTypes() {
    registerSceneTypes();
    registerUITypes();
    TypeRegistry::add<LocaleList>();
    TypeRegistry::add<LocalizedText>();
    TypeRegistry::add<StringTableCollection>();
}

}  // namespace engine
