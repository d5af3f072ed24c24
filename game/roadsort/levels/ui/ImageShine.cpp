#include "game/roadsort/levels/ui/ImageShine.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/mask.h"

namespace RoadSort {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.f;
// The band is this much taller than the image, so its slanted ends stay outside the clip.
constexpr float kBandHeightRatio = 1.6f;

}  // namespace

float ImageShine::bandHalfExtent(float imageHeight) const {
    const float slant = kSlantDegrees * kDegreesToRadians;
    const float height = imageHeight * kBandHeightRatio;
    return 0.5f * (std::abs(bandWidth) * std::cos(slant) + height * std::sin(slant));
}

void ImageShine::applyShine(float value) {
    location_ = std::clamp(value == value ? value : 0.f, 0.f, 1.f);
    engine::RectTransform* moved = band.get();
    engine::Image* shown = image.get();
    if (!moved || !shown) return;
    const engine::Rect area = engine::RectTransform::of(shown->gameObject()).rect();
    const float reach = bandHalfExtent(area.height);
    // The band's anchors sit on the image's left edge, its pivot at its centre.
    moved->setSizeDelta({std::abs(bandWidth), area.height * kBandHeightRatio});
    moved->setAnchoredPosition({-reach + location_ * (area.width + 2 * reach), 0});
    // As strong as the image is opaque: it fades in and out with its screen.
    if (engine::Image* glow = moved->gameObject().getComponent<engine::Image>())
        glow->setColor({shineColor.r, shineColor.g, shineColor.b, shineColor.a * shown->alpha()});
}

void ImageShine::start() {
    image = gameObject().getComponent<engine::Image>();
    if (!image) {
        engine::Log::error("ImageShine needs an Image on its object: " + gameObject().name(), this);
        return;
    }
    // A child as large as the image clips the band to the image's rectangle.
    engine::GameObject* clip = engine::GameObject::create("Shine Clip", &transform());
    auto* clipRect = clip->addComponent<engine::RectTransform>();
    clipRect->setAnchors({0, 0}, {1, 1});
    clipRect->setSizeDelta({0, 0});
    clip->addComponent<engine::RectMask2D>();
    // Drawn first among the image's children: over the image, under its label.
    clip->transform().setAsFirstSibling();
    engine::GameObject* sweep = engine::GameObject::create("Shine", &clip->transform());
    auto* sweepRect = sweep->addComponent<engine::RectTransform>();
    sweepRect->setAnchors({0, 0.5f}, {0, 0.5f});
    sweepRect->setPivot({0.5f, 0.5f});
    sweep->transform().setLocalRotation(engine::Quaternion::euler({0, 0, -kSlantDegrees}));
    auto* glow = sweep->addComponent<engine::Image>();
    glow->setColor(shineColor);
    glow->raycastTarget = false;
    band = sweepRect;
    applyShine(0);
    engine::Tweens::sequence()
        .append(engine::Tweens::to(
            this, [this] { return location_; }, [this](float v) { applyShine(v); }, 1.f, duration))
        .appendInterval(delay)
        .setLoops(-1)
        .setTarget(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::ImageShine)
