// The touch box of a weight stack: centred on the object, as large as its world scale.
#pragma once

#include "game/balancescale/TouchableObject.h"

namespace BalanceScale {

class TouchableCubeObject : public TouchableObject {
    PP_TYPE_NAMED(TouchableCubeObject, TouchableObject, "BalanceScale.TouchableCubeObject")
  public:
    engine::Bounds getTouchBounds() override;
};

}  // namespace BalanceScale
