// A feature value that may carry a range; the registry fills `attribute` from its field table.
#pragma once

#include <optional>

#include "game/core/FeatureRangeAttribute.h"
#include "game/core/FeatureValue.h"

class FeatureRangeAware : public FeatureValue {
  public:
    std::optional<FeatureRangeAttribute> attribute;

  protected:
    // No range, inside [min, max], or approximately at one of its ends.
    bool valueInRange(float f) const;
};
