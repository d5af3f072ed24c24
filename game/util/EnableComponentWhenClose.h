// Every frame, measures the distance from hand to target (ignored axes zeroed) and, the first time it is
// below `distance` (above it with whenFar), enables (EnableComponentWhenClose) or disables
// (DisableComponentWhenClose) component and then each additional component, and optionally disables
// itself. pickedUp is kept for the component's life; with allowPickingUpMoreThanOnce it acts in every
// frame that meets the condition.
#pragma once

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/VicinityDistance.h"

template <bool kEnable>
class ComponentWhenClose : public engine::Behaviour {
  public:
    engine::Handle<engine::Transform> hand;
    engine::Handle<engine::Transform> target;
    float distance = 0;
    bool pickedUp = false;
    bool allowPickingUpMoreThanOnce = false;
    bool disableThisWhenPickedUp = false;
    engine::Handle<engine::Behaviour> component;
    std::vector<engine::Handle<engine::Behaviour>> additionalComponents;
    bool ignoreXAxisDistance = false;
    bool ignoreYAxisDistance = false;
    bool ignoreZAxisDistance = false;
    bool whenFar = false;

    // One frame's check (the per-frame hook).
    void step() {
        if (pickedUp && !allowPickingUpMoreThanOnce) return;
        engine::Transform* from = hand.get();
        engine::Transform* to = target.get();
        if (!from || !to) {
            engine::Log::error("hand or target is not set", this);
            return;
        }
        const float d = VicinityDistance::between(*from, *to, ignoreXAxisDistance, ignoreYAxisDistance,
                                                  ignoreZAxisDistance);
        if (!VicinityDistance::meets(d, distance, whenFar)) return;
        pickedUp = true;
        if (engine::Behaviour* main = component.get()) main->setEnabled(kEnable);
        for (auto& additional : additionalComponents)
            if (additional) additional->setEnabled(kEnable);
        if (disableThisWhenPickedUp) setEnabled(false);
    }

  protected:
    template <class Self>
    static void describeFields(engine::TypeBuilder<Self>& t) {
        t.field("hand", &Self::hand)
            .field("target", &Self::target)
            .field("distance", &Self::distance)
            .field("pickedUp", &Self::pickedUp)
            .field("allowPickingUpMoreThanOnce", &Self::allowPickingUpMoreThanOnce)
            .field("disableThisWhenPickedUp", &Self::disableThisWhenPickedUp)
            .field("component", &Self::component)
            .field("additionalComponents", &Self::additionalComponents)
            .field("ignoreXAxisDistance", &Self::ignoreXAxisDistance)
            .field("ignoreYAxisDistance", &Self::ignoreYAxisDistance)
            .field("ignoreZAxisDistance", &Self::ignoreZAxisDistance)
            .field("whenFar", &Self::whenFar);
    }
    void update() override { step(); }
};

class EnableComponentWhenClose : public ComponentWhenClose<true> {
    PP_TYPE(EnableComponentWhenClose, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<EnableComponentWhenClose>& t) { describeFields(t); }
};

class DisableComponentWhenClose : public ComponentWhenClose<false> {
    PP_TYPE(DisableComponentWhenClose, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<DisableComponentWhenClose>& t) { describeFields(t); }
};
