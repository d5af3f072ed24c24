/*
 * Puts every static haptic value back to its start value; keep these numbers equal to the header's
 * initializers.
 */
#include "game/services/HapticsConstants.h"

void HapticsConstants::reset() {
    hapticFeedbackScale = 1;
    hapticIntensityScale = 0;
    hapticSharpnessScale = 0;
    hapticIntensityRangeScale = 0;
    hapticSharpnessRangeScale = 0;
    hapticProgressChangeDelta = 0;
    hapticMaxProgressBacklog = -1;
}
