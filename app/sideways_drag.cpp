/*
 * Holds a finger on the screen and slides it sideways, steering only by the progress of the shown
 * guide step, which has to fall below that step's finishing value. step() touches down at the
 * screen's centre, holds, then moves, turning round when the progress stops falling. release()
 * ends a drag and goes on to Waiting, while stop() drops everything back to Idle.
 */
#include "app/sideways_drag.h"

#include <vector>

#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/scene/game_object.h"
#include "game/core/Level.h"
#include "game/core/LevelMoveBehaviours.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/GuideCutScene.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kSearchDepth = 6;

// The level's guide step that is shown now, when it has a provider.
GuideCutScene* shownGuideStep(Level& level) {
    // Steps without a provider are passed over, as Idle reads the progress through it unchecked.
    std::vector<GuideCutScene*> steps;
    TransformUtils::findAll<GuideCutScene>(&level.transform(), steps, kSearchDepth);
    for (GuideCutScene* step : steps)
        if (step->gameObject().activeInHierarchy() && step->progressProvider) return step;
    return nullptr;
}

}  // namespace

bool SidewaysDrag::playsByDragging(Level& level) {
    return TransformUtils::find<SimpleLeftRightMovementTouchBehavior>(&level.transform(), kSearchDepth,
                                                                      true) != nullptr;
}

void SidewaysDrag::release() {
    engine::InputInjector::endTouch(0, finger_);
    phase_ = Phase::Waiting;
    frames_ = 0;
}

void SidewaysDrag::stop() {
    if (phase_ == Phase::Holding || phase_ == Phase::Moving) engine::InputInjector::endTouch(0, finger_);
    phase_ = Phase::Idle;
    scene_ = nullptr;
}

bool SidewaysDrag::step(Level& level) {
    ++frames_;
    GuideCutScene* scene = scene_.get();
    switch (phase_) {
        case Phase::Idle: {
            scene = shownGuideStep(level);
            // A shown step that can already complete needs no touch but still returns true; false
            // means that no step is shown.
            if (!scene || scene->canComplete()) return scene != nullptr;
            scene_ = scene;
            finger_ = {engine::Screen::width() / 2.f, engine::Screen::height() / 2.f};
            engine::InputInjector::beginTouch(0, finger_);
            lastProgress_ = scene->progressProvider->getProgress();
            notFalling_ = 0;
            phase_ = Phase::Holding;
            frames_ = 0;
            return true;
        }
        case Phase::Holding:
            if (frames_ >= kHoldFrames) phase_ = Phase::Moving;
            return true;
        case Phase::Moving: {
            ProgressProvider* provider = scene ? scene->progressProvider.get() : nullptr;
            // The frame count runs from the touch-down, so the holding time is part of this limit.
            if (!provider || !scene->gameObject().activeInHierarchy() || frames_ >= kMaxDragFrames) {
                release();
                return true;
            }
            const float progress = provider->getProgress();
            // Strictly below: with a finishing value of 0.1, a progress of 0.1 drags on and 0.09
            // lifts.
            if (progress < scene->progressToFinish) {
                release();
                return true;
            }
            // Unchanged progress counts as not falling, and a single falling frame starts the
            // count afresh. The direction is not reset between drags, so the next one sets off the
            // way this one ended.
            notFalling_ = progress >= lastProgress_ ? notFalling_ + 1 : 0;
            if (notFalling_ >= kStillFramesToTurn) {
                direction_ = -direction_;
                notFalling_ = 0;
            }
            lastProgress_ = progress;
            finger_.x += direction_ * kStepPixels;
            engine::InputInjector::moveTouch(0, finger_);
            return true;
        }
        case Phase::Waiting:
            if (frames_ >= kWaitFrames || !scene || !scene->gameObject().activeInHierarchy() ||
                level.isFinished())
                phase_ = Phase::Idle;
            return true;
    }
    return false;
}
