/*
 * Tests a number against an optional range, exactly first, then with tolerance at both ends.
 */
#include "game/core/FeatureRangeAware.h"

#include "engine/math/mathf.h"

bool FeatureRangeAware::valueInRange(float f) const {
    if (!attribute) return true;
    if (attribute->min <= f && f <= attribute->max) return true;
    return engine::mathf::approximately(f, attribute->min) || engine::mathf::approximately(f, attribute->max);
}
