/*
 * Switches a circle between its images by turning their objects on and off. No separate state is
 * stored: the green image's active flag is what isGreen reports. makeWhite and makeGreen first
 * kill a running grow sequence, so it cannot go on scaling the green image after the state has
 * changed.
 */
#include "game/ui/ProgressionCircle.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"

namespace {

void setShown(engine::Image* image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

}  // namespace

void ProgressionCircle::describe(engine::TypeBuilder<ProgressionCircle>& t) {
    t.field("orangeImage", &ProgressionCircle::orangeImage)
        .field("greenImage", &ProgressionCircle::greenImage)
        .field("chestImage", &ProgressionCircle::chestImage);
}

void ProgressionCircle::awake() {
    // Drops any authored offset, so the circle sits at its parent's origin.
    transform().setLocalPosition({0, 0, 0});
}

bool ProgressionCircle::isGreen() const {
    const engine::Image* green = greenImage.get();
    return green && green->gameObject().activeSelf();
}

void ProgressionCircle::makeWhite() {
    grow_.kill();
    setShown(greenImage.get(), false);
    setShown(orangeImage.get(), true);
}

void ProgressionCircle::makeGreen(bool animate) {
    grow_.kill();
    engine::Image* green = greenImage.get();
    setShown(green, true);
    if (!animate) {
        setShown(orangeImage.get(), false);
        // An earlier grow may have been killed halfway, leaving the image at a partial scale.
        if (green) green->transform().setLocalScale({1, 1, 1});
        return;
    }
    if (!green) return;
    // Zero scale keeps the green image unseen through the delay, although isGreen is already true.
    // It reaches full size 0.5 + 1.5 = 2 s after the call.
    green->transform().setLocalScale({0, 0, 0});
    grow_ = engine::Tweens::sequence();
    grow_.appendInterval(kGrowDelaySeconds);
    grow_.append(
        engine::tween::scale(&green->transform(), 1.f, kGrowSeconds).setEase(engine::Ease::OutElastic));
}

void ProgressionCircle::showChest() {
    setShown(orangeImage.get(), false);
    setShown(chestImage.get(), true);
}

PP_TYPE_IMPL(ProgressionCircle)
