#include "game/guidepoints/GuidePoint.h"

#include "game/services/VibrationManager.h"

bool GuidePoint::autocomplete(float duration) {
    (void)
        duration;  // the progress behaviour that moves the guide point over it is not part of this class yet
    VibrationManager::playLightHaptic();
    autocompleted = true;
    return false;
}
