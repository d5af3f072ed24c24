/*
 * Collects the candidate steps and checks them all before changing one, so finding a shown step
 * leaves the whole chain as it was.
 */
#include "game/core/CutSceneContainer.h"

#include "game/core/CutScene.h"
#include "game/util/TransformUtils.h"

void CutSceneContainer::initialize() {
    std::vector<CutScene*> steps;
    TransformUtils::findAll<CutScene>(&transform(), steps, 1, true);
    if (steps.empty()) return;
    for (CutScene* step : steps)
        if (TransformUtils::isActive(*step)) return;
    steps.front()->gameObject().setActive(true);
}

PP_TYPE_IMPL(CutSceneContainer)
