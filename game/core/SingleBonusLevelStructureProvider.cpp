/*
 * Places the bonus intro UI under a given level, taking the template from the shared PrefabRefs;
 * without a level or a PrefabRefs instance the call does nothing.
 */
#include "game/core/SingleBonusLevelStructureProvider.h"

#include "engine/scene/instantiate.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"

void SingleBonusLevelStructureProvider::showBonusIntro(Level* level) {
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->bonusLevelIntroUi.get() : nullptr;
    if (level && prefab) engine::instantiate(*prefab, &level->transform());
}

PP_TYPE_IMPL(SingleBonusLevelStructureProvider)
