/*
 * Drags the handles of a level's open guide points to their goals with one injected finger, or
 * taps beside a runner if the level has one. While idle, step gives the runner the first chance
 * and otherwise lets begin choose a handle and its goal; the move then follows one of three paths:
 * IK, physics or a straight line. Each path ends by lifting the finger and entering the wait,
 * after which begin looks for the next open handle. The counter frames_ is shared by the phases
 * and restarts when a drag begins and when the finger is lifted.
 */
#include "app/guide_point_drag.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ik_variant_targets.h"
#include "app/physics_move_targets.h"
#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/core/Level.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/LeftRightRunnerGuidePoint.h"
#include "game/guidepoints/VicinityProgressProvider.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kSearchDepth = 15;

}  // namespace

bool GuidePointDrag::playsByDragging(Level& level) {
    return TransformUtils::find<GuidePoint>(&level.transform(), kSearchDepth, true) != nullptr;
}

bool GuidePointDrag::begin(Level& level) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    std::vector<GuidePointSprite*> sprites;
    TransformUtils::findAll<GuidePointSprite>(&level.transform(), sprites, kSearchDepth);
    // The first sprite that passes the checks is taken, so a guide point that failed to complete
    // comes up again before later ones while it stays enabled.
    for (GuidePointSprite* sprite : sprites) {
        GuidePoint* point = sprite->guidePoint.get();
        if (!point || point->autocompleted || !sprite->isGuidePointEnabled()) continue;
        const engine::Transform* control = point->controlPoint.get();
        if (!control) continue;
        // The candidates below run from weakest to strongest, each overwriting the one before: the
        // control point's own position, the progress behaviour's target, the IK target, the
        // variant's target and the physics goal.
        engine::Vector3 goal = control->position();
        if (GuidePointProgressProviderBehavior* behavior = point->progressBehaviorBehavior.get())
            if (std::optional<engine::Vector3> target = behavior->getCompletionTarget()) goal = *target;
        if (auto* ik = dynamic_cast<IKGuidePoint*>(point); ik && ik->findBestOrientationProgress())
            goal = ik->getTargetPosition();
        if (std::optional<engine::Vector3> own = ikVariantDragTarget(level, *point)) goal = *own;
        // Assigned even when empty, which clears the goal of the previous drag; step would
        // otherwise take the physics path for an ordinary handle.
        physicsGoal_ = physicsMoveDragTarget(level, *point);
        if (physicsGoal_) goal = *physicsGoal_;
        // The sprite's position already serves as screen pixels, while the goal lies in the world
        // and has to be projected.
        const engine::Vector3 at = sprite->transform().position();
        const engine::Vector3 to = camera->worldToScreenPoint(goal);
        finger_ = {at.x, at.y};
        target_ = {to.x, to.y};
        point_ = point;
        sprite_ = sprite;
        engine::InputInjector::beginTouch(0, finger_);
        phase_ = Phase::Holding;
        frames_ = 0;
        return true;
    }
    return false;
}

void GuidePointDrag::release() {
    engine::InputInjector::endTouch(0, finger_);
    phase_ = Phase::Waiting;
    frames_ = 0;
}

bool GuidePointDrag::stepIK(IKGuidePoint& point) {
    const GuidePointSprite* sprite = sprite_.get();
    engine::Camera* camera = engine::Camera::main();
    // frames_ has been running since begin, so the limit includes the holding frames. It frees the
    // bot from a handle that cannot reach its target.
    if (point.autocompleted || point.getProgress() < point.autocompletionThreshold || !sprite || !camera ||
        frames_ >= kMaxIKDragFrames) {
        release();
        return false;
    }
    const engine::Vector3 handle = sprite->transform().position();
    const engine::Vector3 target = camera->worldToScreenPoint(point.getTargetPosition());
    // Measured from the handle, not from the finger: if the handle lags behind, the finger keeps
    // moving on in the needed direction and pulls it along.
    const engine::Vector2 left = engine::Vector2(target.x, target.y) - engine::Vector2(handle.x, handle.y);
    const float distance = left.magnitude();
    if (distance < 0.5f) return true;  // on target: the reading catches up within a frame or two
    finger_ = finger_ + left * (std::min(kIKStepPixels, distance) / distance);
    engine::InputInjector::moveTouch(0, finger_);
    return true;
}

bool GuidePointDrag::stepPhysicsMove() {
    const GuidePointSprite* sprite = sprite_.get();
    engine::Camera* camera = engine::Camera::main();
    const GuidePoint* point = point_.get();
    if (!physicsGoal_ || !sprite || !camera || !point || point->autocompleted ||
        frames_ >= kMaxIKDragFrames) {
        release();
        return false;
    }
    const engine::Vector3 handle = sprite->transform().position();
    const engine::Vector3 goal = camera->worldToScreenPoint(*physicsGoal_);
    const engine::Vector2 left = engine::Vector2(goal.x, goal.y) - engine::Vector2(handle.x, handle.y);
    const float distance = left.magnitude();
    // Unlike stepIK, which holds on until the progress reading falls below the threshold, this
    // drag lets go as soon as the handle is within half a pixel of the goal.
    if (distance < 0.5f) {
        release();
        return false;
    }
    finger_ = finger_ + left * (std::min(kStepPixels, distance) / distance);
    engine::InputInjector::moveTouch(0, finger_);
    return true;
}

void GuidePointDrag::stop() {
    // In the waiting phase the finger is already up, so a second end of the touch is avoided.
    if (phase_ == Phase::Holding || phase_ == Phase::Moving) engine::InputInjector::endTouch(0, finger_);
    phase_ = Phase::Idle;
    point_ = nullptr;
}

bool GuidePointDrag::stepRunner(Level& level) {
    auto* runner = TransformUtils::find<LeftRightRunnerGuidePoint>(&level.transform(), kSearchDepth);
    if (!runner) return false;
    engine::Camera* camera = engine::Camera::main();
    const engine::Transform* body = runner->controlPoint.get();
    // The frame counter is last in the condition, so it advances only while there is a camera and
    // a body. The first tap comes on the twelfth such frame.
    if (!camera || !body || ++runnerFrames_ < kRunnerTapFrames) return true;
    // The goal: where the level's vicinity measure of the runner points.
    std::vector<VicinityProgressProvider*> measures;
    TransformUtils::findAll<VicinityProgressProvider>(&level.transform(), measures, kSearchDepth);
    const VicinityProgressProvider* measure = nullptr;
    for (const VicinityProgressProvider* m : measures)
        if (m->movedObject.get() == body) measure = m;
    // runnerFrames_ is left as it is, so the search is repeated on the next frame instead of after
    // a full interval.
    if (!measure) return true;
    const engine::Vector3 from = body->position();
    const float dx = measure->getTargetPosition().x - from.x;
    // The tap lands slightly past a near goal and at most kRunnerTapReach away from the runner: dx
    // = 1 gives 1.3 to the right, dx = -10 gives 2.5 to the left.
    const float reach = std::min(kRunnerTapReach, std::abs(dx) + kRunnerOvershoot);
    const engine::Vector3 tap =
        camera->worldToScreenPoint(from + engine::Vector3{dx < 0 ? -reach : reach, 0, 0});
    engine::InputInjector::tap(0, {tap.x, tap.y});
    runnerFrames_ = 0;
    return true;
}

bool GuidePointDrag::step(Level& level) {
    if (phase_ == Phase::Idle && stepRunner(level)) return true;
    ++frames_;
    switch (phase_) {
        case Phase::Idle:
            return begin(level);
        case Phase::Holding:
            if (frames_ >= kHoldFrames) phase_ = Phase::Moving;
            return true;
        case Phase::Moving: {
            // The cast gives null for a guide point that is gone as well as for one of another
            // kind.
            if (auto* ik = dynamic_cast<IKGuidePoint*>(point_.get());
                ik && ik->findBestOrientationProgress()) {
                stepIK(*ik);
                return true;
            }
            if (physicsGoal_) {
                stepPhysicsMove();
                return true;
            }
            const engine::Vector2 left = target_ - finger_;
            const float distance = left.magnitude();
            if (distance < 0.5f) {
                engine::InputInjector::endTouch(0, finger_);
                phase_ = Phase::Waiting;
                frames_ = 0;
                return true;
            }
            // With 30 pixels to go the finger moves 14, 14 and 2, and is lifted on the fourth
            // frame, so the last movement gets a frame of its own.
            finger_ = distance <= kStepPixels ? target_ : finger_ + left * (kStepPixels / distance);
            engine::InputInjector::moveTouch(0, finger_);
            return true;
        }
        case Phase::Waiting: {
            const GuidePoint* point = point_.get();
            // After a timeout the guide point is still open, so begin may pick it again for
            // another attempt.
            if (!point || point->autocompleted || level.isFinished() || frames_ >= kWaitFrames)
                phase_ = Phase::Idle;
            return true;
        }
    }
    return false;
}
