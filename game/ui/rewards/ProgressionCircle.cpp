/*
 * Switches a progress circle between its orange, green and chest looks by activating image
 * objects, with no separate state field. isGreen reads the green image's active flag, so it turns
 * true as soon as makeGreen runs, before the animation has played.
 */
#include "game/ui/rewards/ProgressionCircle.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace {

void setShown(engine::Image* image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

}  // namespace

void ProgressionCircle::awake() {
    transform().setLocalPosition({0, 0, 0});
}

bool ProgressionCircle::isGreen() const {
    const engine::Image* green = greenImage.get();
    return green && green->gameObject().activeSelf();
}

void ProgressionCircle::makeWhite() {
    setShown(greenImage.get(), false);
    setShown(orangeImage.get(), true);
}

void ProgressionCircle::makeGreen(bool animate) {
    engine::Image* green = greenImage.get();
    setShown(green, true);
    if (!animate) {
        setShown(orangeImage.get(), false);
        return;
    }
    if (!green) return;
    engine::Transform* t = &green->transform();
    // Scale zero hides the green image through the 0.5 s wait, so the orange one stays visible
    // until the pop.
    t->setLocalScale({0, 0, 0});
    engine::Tweens::sequence()
        .appendInterval(0.5f)
        .append(engine::tween::scale(t, 1.f, 1.5f).setEase(engine::Ease::OutElastic))
        .setTarget(&green->gameObject());
}

void ProgressionCircle::showChest() {
    setShown(orangeImage.get(), false);
    setShown(chestImage.get(), true);
}

PP_TYPE_IMPL(ProgressionCircle)
