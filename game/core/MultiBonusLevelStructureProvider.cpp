/*
 * Reacts to a newly created level by passing it to the single-bonus provider's static intro when
 * its definition's local playable number is 0. A null level, or one without a definition, is
 * ignored.
 */
#include "game/core/MultiBonusLevelStructureProvider.h"

#include "game/core/Level.h"
#include "game/core/LevelDefinition.h"
#include "game/core/SingleBonusLevelStructureProvider.h"

void MultiBonusLevelStructureProvider::handleLevelInstanceCreated(Level* level) {
    if (!level) return;
    const LevelDefinition* definition = level->levelDefinition.get();
    if (definition && definition->playableLocalLevelIndex == 0)
        SingleBonusLevelStructureProvider::showBonusIntro(level);
}

PP_TYPE_IMPL(MultiBonusLevelStructureProvider)
