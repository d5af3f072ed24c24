/*
 * Recalculates only when the input has moved away from the last calculated one.
 */
#include "game/util/CachedFloat.h"

#include "engine/math/mathf.h"

float CachedFloat::get(float rawValue) {
    // A hit leaves lastRawValue_ alone, so tiny steps add up until they trigger a recalculation.
    if (wasCalculated_ && engine::mathf::approximately(rawValue, lastRawValue_)) return calculatedValue_;
    calculatedValue_ = calculator_(rawValue);
    lastRawValue_ = rawValue;
    wasCalculated_ = true;
    return calculatedValue_;
}
