// A spare box beside a scale where the player may park weights. This much is what the controllers reach:
// the stored level at which its use was taught.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "game/core/PersistedInt.h"

namespace BalanceScale {

class PhantomScaleBoxContainer : public engine::Behaviour {
    PP_TYPE_NAMED(PhantomScaleBoxContainer, engine::Behaviour, "BalanceScale.PhantomScaleBoxContainer")
  public:
    engine::AssetRef<PersistedInt> didTeachAtLevel;

    static void describe(engine::TypeBuilder<PhantomScaleBoxContainer>& t) {
        t.field("didTeachAtLevel", &PhantomScaleBoxContainer::didTeachAtLevel);
    }
};

}  // namespace BalanceScale
