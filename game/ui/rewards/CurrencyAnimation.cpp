/*
 * Turns one call into a batch of independent coin flights, each a copy of the template handed over
 * to tweens. What a flight needs is worked out and captured by value at launch, so later changes
 * to the fields or a moving target do not bend coins already in the air. Nothing here keeps a list
 * of the coins: the end of a flight is what removes its copy.
 */
#include "game/ui/rewards/CurrencyAnimation.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "game/util/RandomUtils.h"

namespace {

constexpr float kFadeInSeconds = 0.25f;
// A flight never lasts longer than this, whatever `duration` the content gives.
constexpr float kMaxDuration = 30;

}  // namespace

void CurrencyAnimation::describe(engine::TypeBuilder<CurrencyAnimation>& t) {
    t.field("currencyEffectImage", &CurrencyAnimation::currencyEffectImage)
        .field("ease", &CurrencyAnimation::ease)
        .field("easeScaleMin", &CurrencyAnimation::easeScaleMin)
        .field("easeScaleMax", &CurrencyAnimation::easeScaleMax)
        .field("duration", &CurrencyAnimation::duration)
        .field("fadeout", &CurrencyAnimation::fadeout)
        .field("scaleout", &CurrencyAnimation::scaleout);
}

void CurrencyAnimation::animateCurrency(engine::Transform* from, engine::Transform* to, int count) {
    const int coins = std::min(count, kMaxCoinsPerLaunch);
    for (int i = 0; i < coins; ++i)
        animateCurrencyInstance(from, to);
}

engine::GameObject* CurrencyAnimation::animateCurrencyInstance(engine::Transform* from,
                                                               engine::Transform* to) {
    engine::RectTransform* effect = currencyEffectImage.get();
    if (!effect || !from || !to) return nullptr;
    engine::GameObject& original = effect->gameObject();
    // The copy goes under the template's own parent, so it is drawn in the same part of the screen
    // as the template.
    engine::GameObject* coin = engine::instantiate(original, from->position(), engine::Quaternion::identity(),
                                                   original.transform().parent());
    // A copy of an inactive template starts inactive too and would stay unseen without this.
    coin->setActive(true);
    engine::Transform& transform = coin->transform();
    transform.setLocalScale(transform.localScale() * RandomUtils::getRange(0.75f, 1.25f));

    const engine::Vector3 start = transform.position();
    const engine::Vector3 target = to->position();
    const float seconds = std::clamp(duration, 0.f, kMaxDuration);
    // With the default 1.5 s the shrink runs from 0.75 s to 1.5 s, while the flight takes between
    // 1.125 s and 2.25 s. A flight with a factor below 1 therefore ends, and its coin goes, before
    // the shrink is complete.
    const float half = seconds * 0.5f;

    engine::Image* image = coin->getComponent<engine::Image>();
    if (image) engine::tween::fade(image, 1, kFadeInSeconds);
    if (fadeout && image) engine::tween::fade(image, 0, half).setDelay(half);
    if (scaleout) engine::tween::scale(&transform, 0.f, half).setDelay(half);

    // Ordering the two limits first keeps the range valid when the content gives them swapped.
    // With both at 1 the weight is 1 and y follows the eased path alone.
    const float weight =
        RandomUtils::getRange(std::min(easeScaleMin, easeScaleMax), std::max(easeScaleMin, easeScaleMax));
    const engine::Ease arc = ease;
    engine::Transform* moved = &transform;
    // The flight parameter runs from 0 to 1 through a getter and setter bound to the coin: the setter
    // is held by the tween itself, one step nearer than a callback wrapped in a value callback.
    engine::Tweens::to(
        coin, [] { return 0.0f; },
        [moved, start, target, weight, arc](float t) {
            // Unclamped, because an ease such as InOutBack leaves the range 0 to 1 and a clamped
            // blend would cut off its overshoot. From y 0 to 100 at t 0.5, an eased value of 0.8
            // and a weight of 0.5 give 0.5 * 80 + 0.5 * 50 = 65.
            const float linearY = engine::mathf::lerpUnclamped(start.y, target.y, t);
            const float easedY = engine::mathf::lerpUnclamped(start.y, target.y, engine::evaluate(arc, t));
            moved->setPosition({engine::mathf::lerpUnclamped(start.x, target.x, t),
                                weight * easedY + (1 - weight) * linearY, start.z});
        },
        1.0f, seconds * RandomUtils::getRange(0.75f, 1.5f))
        .onComplete([coin] { engine::destroy(coin); });
    return coin;
}

PP_TYPE_IMPL(CurrencyAnimation)
