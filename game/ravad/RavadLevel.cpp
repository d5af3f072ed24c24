#include "game/ravad/RavadLevel.h"

#include "game/ui/LevelUI.h"
#include "game/util/TransformUtils.h"

void RavadLevel::updateGuidePoints() {
    IKLevel::updateGuidePoints();
    // Depth 2: the roots and their direct children.
    if (LevelUI* hud = TransformUtils::findInScene<LevelUI>(2)) hud->updateGuidePoints(this);
}

PP_TYPE_IMPL(RavadLevel)
