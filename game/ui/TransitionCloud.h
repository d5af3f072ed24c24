// One cloud of a cloud transition. Each time it is enabled it goes back to where it was laid out and plays
// its slide: after `delay`, in towards targetX, a drift with a squash, then out past the left edge.
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"

namespace engine {
class RectTransform;
}

class TransitionCloud : public engine::Behaviour {
    PP_TYPE(TransitionCloud, engine::Behaviour)
  public:
    engine::Vector2 startAnchoredPosition;
    engine::Vector3 startScale;
    engine::Handle<engine::RectTransform> rt;
    bool initialized = false;
    float delay = 0;
    float durationScale = 1;
    float targetX = 0;
    engine::Ease inEase = engine::Ease::OutSine;
    engine::Ease outEase = engine::Ease::InBack;

    static void describe(engine::TypeBuilder<TransitionCloud>& t);

  protected:
    void onEnable() override;
};
