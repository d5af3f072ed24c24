/*
 * Moves images by pinning each to a point of its parent's rectangle, interpolated between fixed
 * corner tables. start() copies the tables into members and places the first frame; update() adds
 * the frame time to the timer, and applyTimer() works out the positions from the timer alone.
 * start() has to run first: until then applyTimer() moves nothing in either widget.
 */
#include "game/ui/LoadingAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

// Anchor corners of the parent rectangle, image i in row i.
constexpr engine::Vector2 kSlideStart[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Each row ends where the next row starts, and the last where the first does, so after the jump
// back the same four corners are occupied and identical images seem to keep moving.
constexpr engine::Vector2 kSlideEnd[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
constexpr engine::Vector2 kDotsStart[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Images 0 and 2 trade corners on the way here while 1 and 3 stay; on the way to the end 1 and 3
// trade instead.
constexpr engine::Vector2 kDotsMiddle[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
constexpr engine::Vector2 kDotsEnd[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

engine::Vector2 lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// Where in its cycle the timer is, 0..1; a duration that is not positive holds the start.
float cycle(float timer, float duration) {
    // The negated comparison also catches a NaN duration, which `duration <= 0` would let through
    // to the division.
    if (!(duration > 0) || !std::isfinite(timer)) return 0;
    // Timer 1.25 with duration 0.5 leaves 0.25, giving 0.5. The clamp turns the negative remainder
    // of a negative timer into 0.
    return clamp01(std::fmod(timer, duration) / duration);
}

void setAnchors(engine::Image* image, engine::Vector2 position) {
    if (!image) return;
    engine::RectTransform& rect = engine::RectTransform::of(image->gameObject());
    // Equal minimum and maximum anchors make a single point, so moving them does not stretch the
    // image with its parent.
    rect.setAnchorMin(position);
    rect.setAnchorMax(position);
}

}  // namespace

void LoadingAnimation::describe(engine::TypeBuilder<LoadingAnimation>& t) {
    t.field("images", &LoadingAnimation::images)
        .field("animationDuration", &LoadingAnimation::animationDuration)
        .field("timer", &LoadingAnimation::timer);
}

void LoadingAnimation::start() {
    startPositions.assign(std::begin(kSlideStart), std::end(kSlideStart));
    endPositions.assign(std::begin(kSlideEnd), std::end(kSlideEnd));
    // The tables have four rows, so the cap keeps the index inside them when more images are
    // assigned.
    const std::size_t count = std::min(images.size(), kMaxImages);
    for (std::size_t i = 0; i < count; ++i)
        setAnchors(images[i].get(), startPositions[i]);
}

void LoadingAnimation::update() {
    timer += engine::Time::deltaTime();
    applyTimer();
}

void LoadingAnimation::applyTimer() {
    const float t = cycle(timer, animationDuration);
    const std::size_t count = std::min({images.size(), startPositions.size(), endPositions.size()});
    for (std::size_t i = 0; i < count; ++i)
        setAnchors(images[i].get(), lerp(startPositions[i], endPositions[i], t));
}

void LoadingAnimation2::describe(engine::TypeBuilder<LoadingAnimation2>& t) {
    t.field("images", &LoadingAnimation2::images)
        .field("animationDuration", &LoadingAnimation2::animationDuration)
        .field("timer", &LoadingAnimation2::timer);
}

void LoadingAnimation2::SetImagePosition(engine::Image* image, engine::Vector2 position) {
    if (!image) return;
    setAnchors(image, position);
    // LoadingAnimation leaves this offset as the template set it; here it is cleared so the image
    // sits on its anchor.
    engine::RectTransform::of(image->gameObject()).setAnchoredPosition({0, 0});
}

void LoadingAnimation2::start() {
    // On a wrong count ready_ stays false, so the later methods return before they index images,
    // and the timer does not advance.
    if (images.size() != kImageCount) {
        engine::Log::error("Assign 4 image components to the LoaderAnimation script.", this);
        return;
    }
    positionsAtStart.assign(std::begin(kDotsStart), std::end(kDotsStart));
    positionsAt40_50.assign(std::begin(kDotsMiddle), std::end(kDotsMiddle));
    positionsAtEnd.assign(std::begin(kDotsEnd), std::end(kDotsEnd));
    for (std::size_t i = 0; i < kImageCount; ++i)
        SetImagePosition(images[i].get(), positionsAtStart[i]);
    ready_ = true;
}

void LoadingAnimation2::update() {
    if (!ready_) return;
    timer += engine::Time::deltaTime();
    applyTimer();
}

void LoadingAnimation2::applyTimer() {
    if (!ready_) return;
    const float t = cycle(timer, animationDuration);
    for (std::size_t i = 0; i < kImageCount; ++i) {
        engine::Vector2 position;
        // For example, t = 0.2 is halfway to the middle, 0.45 rests there, 0.7 is halfway from the
        // middle to the end, and 0.95 rests at the end.
        if (t <= 0.4f)
            position = lerp(positionsAtStart[i], positionsAt40_50[i], clamp01(t / 0.4f));
        else if (t <= 0.5f)
            position = positionsAt40_50[i];
        else if (t <= 0.9f)
            position = lerp(positionsAt40_50[i], positionsAtEnd[i], clamp01((t - 0.5f) / 0.4f));
        else
            position = positionsAtEnd[i];
        SetImagePosition(images[i].get(), position);
    }
}

PP_TYPE_IMPL(LoadingAnimation)
PP_TYPE_IMPL(LoadingAnimation2)
