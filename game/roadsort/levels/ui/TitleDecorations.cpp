/*
 * Starts endless tweens for the title decorations once and turns the rotating images by hand in
 * each update. Both components share two helpers, one for bobbing and one for turning. The tweens
 * need no further calls after start, while the rotation depends on update.
 */
#include "game/roadsort/levels/ui/TitleDecorations.h"

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace RoadSort {

namespace {

// Up by `rise` over `upSeconds`, down again over `downSeconds`, without end.
void bob(engine::Transform* t, float rise, float upSeconds, float downSeconds) {
    // The relative moves cancel out: a rise of 5 is followed by a fall of 5, so the object ends
    // each round at the height it started from.
    engine::Tweens::sequence()
        .append(engine::tween::localMoveY(t, rise, upSeconds).setRelative().setEase(engine::Ease::InOutSine))
        .append(
            engine::tween::localMoveY(t, -rise, downSeconds).setRelative().setEase(engine::Ease::InOutSine))
        .setLoops(-1)
        .setTarget(t);
}

void turn(const std::vector<engine::Handle<engine::Image>>& images) {
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02
    // seconds turns the images by 0.6 degrees.
    const float degrees = LevelCompleteTitlePanel::kDegreesPerSecond * engine::Time::deltaTime();
    for (const auto& handle : images)
        if (engine::Image* image = handle.get()) image->transform().rotate({0, 0, degrees});
}

}  // namespace

void LevelCompleteTitlePanel::start() {
    if (engine::Image* w = wing.get()) {
        engine::Transform* t = &w->transform();
        engine::Tweens::sequence()
            .append(engine::tween::scaleX(t, 1.05f, 1).setEase(engine::Ease::InOutSine))
            .append(engine::tween::scaleX(t, 1, 1.25f).setEase(engine::Ease::InOutSine))
            .setLoops(-1)
            .setTarget(t);
    }
    if (engine::Image* r = ribbon.get()) {
        engine::Transform* t = &r->transform();
        if (scaleInRibbon) {
            // The full width is read before it is halved because it is the tween's target: a width
            // of 1 starts at 0.5 and springs back to 1.
            const float width = t->localScale().x;
            engine::Vector3 scale = t->localScale();
            scale.x = width * 0.5f;
            t->setLocalScale(scale);
            engine::tween::scaleX(t, width, 1.25f).setEase(engine::Ease::OutElastic);
        }
        bob(t, 5, 2, 1.25f);
    }
}

void LevelCompleteTitlePanel::update() {
    turn(rotatingImages);
}

void GameTitle::start() {
    if (engine::Image* image = titleImage.get()) bob(&image->transform(), 8, 2, 1.25f);
}

void GameTitle::update() {
    turn(rotatingImages);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::LevelCompleteTitlePanel)
PP_TYPE_IMPL(RoadSort::GameTitle)
