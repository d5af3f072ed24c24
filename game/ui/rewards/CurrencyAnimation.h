// Flies coin images from one element to another (a claim button to the currency panel).
//
// Each coin is a copy of `currencyEffectImage` (an inactive image) made under the template's parent at the
// start, with a random size in [0.75, 1.25] of the template's; it fades in over 0.25 s, and with
// `scaleout` (or `fadeout`) shrinks (or fades) to nothing over the second half of `duration`. It flies for
// `duration` times a random factor in [0.75, 1.5]: x moves linearly, y blends the eased and the linear
// path by a random arc weight in [`easeScaleMin`, `easeScaleMax`]. A coin is destroyed when its flight
// ends, so a coin whose flight outlasts `duration` travels its last part already shrunk to nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"

class CurrencyAnimation : public engine::Behaviour {
    PP_TYPE(CurrencyAnimation, engine::Behaviour)
  public:
    // Coins launched by one call at most; a larger count flies this many.
    static constexpr int kMaxCoinsPerLaunch = 2000;

    engine::Handle<engine::RectTransform> currencyEffectImage;
    engine::Ease ease = engine::Ease::InOutBack;
    float easeScaleMin = 1;
    float easeScaleMax = 1;
    float duration = 1.5f;
    bool fadeout = false;
    bool scaleout = true;

    static void describe(engine::TypeBuilder<CurrencyAnimation>& t);

    // Starts `count` coin flights at once (none for a count of 0 or less).
    void animateCurrency(engine::Transform* from, engine::Transform* to, int count);
    // One coin flight; the coin copy, or null without a template or an end.
    engine::GameObject* animateCurrencyInstance(engine::Transform* from, engine::Transform* to);
};
