#include "game/core/SetCancelOverlapingGuidePoints.h"

#include "game/core/Level.h"
#include "game/util/TransformExtensionsPR.h"

void SetCancelOverlapingGuidePoints::onEnable() {
    level = TransformExtensionsPR::findLevelParent(&transform());
}
