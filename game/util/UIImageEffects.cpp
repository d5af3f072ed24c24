/*
 * Starts tween animations on images, transforms and rectangles, plus one particle recolouring.
 * Most of the effects read the resting pose first and then build a sequence, looping where the
 * effect is endless, whose end values derive from that pose. Two of them run as tasks because they
 * must wait before or between animations. Engine objects are captured as plain pointers, so the
 * callbacks do not go through the component.
 */
#include "game/util/UIImageEffects.h"

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/util/RandomUtils.h"
#include "game/util/TransformUtils.h"

void AffirmationEffect::ShowAffirmation() {
    engine::Graphic* graphic = &*affirmationImage;
    engine::Transform* t = &graphic->transform();
    // The hidden state is set before the tweens are made, so the pop-in starts from alpha 0 and
    // zero width. y and z scale are forced to 1, whatever they were.
    graphic->setAlpha(0);
    t->setLocalScale({0, 1, 1});
    engine::tween::scaleX(t, 1, fadeDuration).setEase(engine::Ease::OutBack);
    engine::tween::fade(graphic, 1, fadeDuration);
    // The callback fires after this function has returned, so it gets copies of the object pointer
    // and the fade time. With the defaults of 1 and 0.5, the image is fully shown for about 0.5 s
    // and the object is destroyed about 1.5 s after the start, at normal time scale.
    engine::GameObject* own = &gameObject();
    const float fade = fadeDuration;
    // The delay counts real seconds from the start of the pop-in; the pop-out runs on game time.
    engine::Tweens::sequence()
        .appendInterval(showDuration)
        .appendCallback([t, graphic, own, fade] {
            // InBack first swells slightly past full width before shrinking, the mirror of the
            // OutBack pop-in. The fade lasts equally long, so its completion also marks the end of
            // the shrink.
            engine::tween::scaleX(t, 0, fade).setEase(engine::Ease::InBack);
            engine::tween::fade(graphic, 0, fade).onComplete([own] { engine::destroy(own); });
        })
        .setTarget(graphic)
        .setIndependentOfTimeScale(true);
}

void BobUpDownImageAnimationEffect::start() {
    engine::Transform* t = &transform();
    // The same rise is used up and down, so the relative moves cancel out and the object does not
    // drift. The random values are drawn once, so every round repeats them; each leg takes 0.3 to
    // 0.45 s (0.5 to 0.75 times 0.6).
    const float rise = RandomUtils::getRange(2.f, 5.f);
    engine::Tweens::sequence()
        .append(engine::tween::moveY(t, rise, RandomUtils::getRange(0.5f, 0.75f) * 0.6f)
                    .setRelative()
                    .setEase(engine::Ease::InOutSine))
        .append(engine::tween::moveY(t, -rise, RandomUtils::getRange(0.5f, 0.75f) * 0.6f)
                    .setRelative()
                    .setEase(engine::Ease::InOutSine))
        .setLoops(-1);
    engine::destroy(this, 1.f);
}

void PointArrowUIAnimatonEffect::start() {
    engine::RectTransform* rect = &engine::RectTransform::of(gameObject());
    // Both legs aim at absolute positions worked out from this one reading, so repeated rounds
    // cannot drift.
    const engine::Vector2 rest = rect->anchoredPosition();
    engine::Tweens::sequence()
        .append(engine::tween::anchorPos(rect, rest + pointingDirection, 0.5f).setEase(engine::Ease::InSine))
        .append(engine::tween::anchorPos(rect, rest, 1).setEase(engine::Ease::OutSine))
        .setLoops(-1);
}

engine::Task ShakeImageAnimationEffect::jitter() {
    engine::Transform* t = &transform();
    do {
        co_await engine::waitSeconds(delay);
        // Read on each pass, so a change of intensity shows from the next jitter. At intensity 1
        // the limit is 7 degrees.
        const float most = 7 * intensity;
        engine::SequenceHandle turns = engine::Tweens::sequence();
        // Even steps draw from 0 to the limit and odd ones from minus the limit to 0, so the image
        // swings from side to side. Five turns of 0.075 s and the 0.15 s return make 0.525 s.
        for (int i = 0; i < 5; ++i) {
            const float angle =
                i % 2 == 0 ? RandomUtils::getRange(0.f, most) : RandomUtils::getRange(-most, 0.f);
            turns.append(engine::tween::localRotate(t, {0, 0, angle}, 0.075f));
        }
        // The angles are absolute, so the image ends unrotated and not at whatever rotation it had
        // before.
        turns.append(engine::tween::localRotate(t, {0, 0, 0}, 0.15f));
        // The next jitter waits for this one, so a continuous shake without delay never stacks them.
        auto playing = [turns] { return turns.isActive(); };
        co_await engine::waitWhile(playing);
    } while (continuous);
    // Reached once `continuous` is false at the end of a pass; clearing it midway still lets the
    // current jitter finish.
    engine::destroy(this, 1.f);
}

void StretchScaleAnimationEffect::start() {
    engine::Transform* t = &transform();
    // Taken before the first stretch, so the second leg returns to the authored scale, not to a
    // fixed 1.
    const engine::Vector3 rest = t->localScale();
    engine::Tweens::sequence()
        .append(engine::tween::scale(t, stretchedScale, 1).setEase(engine::Ease::InOutSine))
        .append(engine::tween::scale(t, rest, 1).setEase(engine::Ease::InOutSine))
        .setLoops(-1);
}

engine::Task OscilateImageColor::pulse() {
    co_await engine::waitSeconds(0.6f);
    // Resolved after the wait, because the image may have gone in the meantime.
    engine::Image* img = image.get();
    if (!img) co_return;
    // Makes the first pulse start from fromColor like the later ones. A round takes 1.5 times
    // duration: 2 s out and 1 s back for a duration of 2.
    img->setColor(fromColor);
    engine::SequenceHandle loop = engine::Tweens::sequence();
    loop.append(engine::tween::color(img, toColor, duration).setEase(engine::Ease::InSine))
        .append(engine::tween::color(img, fromColor, duration / 2).setEase(engine::Ease::OutSine))
        .setLoops(-1);
    // onDisable() kills the pulse through this handle, so the loop has to be stored.
    tween = loop;
}

void RollInFromBottom::start() {
    engine::RectTransform* rect = &engine::RectTransform::of(gameObject());
    // Must be read before the offset is applied, as it is the end of the roll-in. With y at 50 and
    // yOffset at -200, the image jumps to -150, stays there during the delay and then moves to 50.
    const engine::Vector2 rest = rect->anchoredPosition();
    rect->setAnchoredPosition({rest.x, rest.y + yOffset});
    engine::tween::anchorPosY(rect, rest.y, duration).setDelay(delay).setEase(ease);
}

void FadeUI::start() {
    // Starts from whatever alpha the graphic has; the default fadeValue of 0 fades it out.
    engine::tween::fade(&*graphic, fadeValue, duration);
}

void ArrowGreenZone::start() {
    // A green zone keeps its particle colours as authored.
    if (color != ZoneColor::Blue) return;
    std::vector<engine::ParticleSystem*> systems;
    TransformUtils::findAll<engine::ParticleSystem>(&transform(), systems, 5, false);
    // Only systems that already use colour over lifetime get the blue gradient; the others are
    // left as they are.
    for (engine::ParticleSystem* system : systems)
        if (system->colorOverLifetime.enabled) system->colorOverLifetime.color = blueZoneColor;
}

PP_TYPE_IMPL(AffirmationEffect)
PP_TYPE_IMPL(BobUpDownImageAnimationEffect)
PP_TYPE_IMPL(PointArrowUIAnimatonEffect)
PP_TYPE_IMPL(ShakeImageAnimationEffect)
PP_TYPE_IMPL(StretchScaleAnimationEffect)
PP_TYPE_IMPL(OscilateImageColor)
PP_TYPE_IMPL(RollInFromBottom)
PP_TYPE_IMPL(FadeUI)
PP_TYPE_IMPL(ArrowGreenZone)
