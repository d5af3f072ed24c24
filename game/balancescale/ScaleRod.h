// The beam of a scale, carrying its two hooks; it tilts only with both.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/ScaleHook.h"

namespace BalanceScale {

class ScaleRod : public engine::Behaviour {
    PP_TYPE_NAMED(ScaleRod, engine::Behaviour, "BalanceScale.ScaleRod")
  public:
    engine::Handle<ScaleHook> leftHook;
    engine::Handle<ScaleHook> rightHook;

    static void describe(engine::TypeBuilder<ScaleRod>& t) {
        t.field("leftHook", &ScaleRod::leftHook).field("rightHook", &ScaleRod::rightHook);
    }

    bool canTilt() const { return leftHook && rightHook; }
};

}  // namespace BalanceScale
