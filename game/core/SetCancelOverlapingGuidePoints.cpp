/*
 * Resolves the enclosing level again on each enabling, so a move to another level is picked up the
 * next time the object is enabled.
 */
#include "game/core/SetCancelOverlapingGuidePoints.h"

#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"

void SetCancelOverlapingGuidePoints::onEnable() {
    level = TransformExtensionsPR::findLevelParent(&transform());
}

PP_TYPE_IMPL(SetCancelOverlapingGuidePoints)
