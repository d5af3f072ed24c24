// The hint hand on the level HUD's canvas, pointing at a world object: it follows followedTransform at a
// world offset. The stacks create it for hints; how it moves on screen is the HUD's side of it.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Transform;
}

namespace BalanceScale {

class HandPointer : public engine::Behaviour {
    PP_TYPE_NAMED(HandPointer, engine::Behaviour, "BalanceScale.HandPointer")
  public:
    engine::Handle<engine::Transform> followedTransform;
    // In world units.
    engine::Vector3 followedPositionOffset;

    static void describe(engine::TypeBuilder<HandPointer>& t) {
        t.field("followedPositionOffset", &HandPointer::followedPositionOffset);
    }
};

}  // namespace BalanceScale
