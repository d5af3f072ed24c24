/*
 * Settles which touched guide point keeps a touch when several overlap. start() gathers the
 * candidates, onEnable() finds the level and subscribes to its input manager, and each touch-down
 * then starts a task that waits one physics step before comparing distances. onDisable() ends the
 * subscription, so later touch-downs start no new arbitration until the component is enabled
 * again.
 */
#include "game/guidepoints/CancelOverlapingGuidePoints.h"

#include "engine/scene/game_object.h"
#include "game/core/InputManager.h"
#include "game/guidepoints/IKLevel.h"
#include "game/util/TransformUtils.h"

void CancelOverlapingGuidePoints::onEnable() {
    level = TransformUtils::findParent<IKLevel>(&transform(), true);
    IKLevel* found = level.get();
    Vimbel::InputManager* hub = found ? found->inputManager.get() : nullptr;
    // Subscribes only when no connection is live, so that a touch-down is not handled twice.
    if (hub && !touchConnection_.connected())
        touchConnection_ = hub->addTouchToggleListener([this](bool down) { handleTouchDown(down); }, this);
}

void CancelOverlapingGuidePoints::onDisable() {
    touchConnection_.disconnect();
}

void CancelOverlapingGuidePoints::start() {
    std::vector<GuidePoint*> found;
    TransformUtils::findAll<GuidePoint>(&transform(), found, kGuidePointDepth);
    guidePoints.assign(found.begin(), found.end());
}

void CancelOverlapingGuidePoints::handleTouchDown(bool touchDown) {
    if (touchDown) startTask(doCancelOverlapping());
}

engine::Task CancelOverlapingGuidePoints::doCancelOverlapping() {
    // By the next physics step the planes have told their guide points of the touch-down; the guide
    // points' own evaluations are still pending.
    co_await engine::nextFixedStep();
    cancelOverlapping();
}

void CancelOverlapingGuidePoints::cancelOverlapping() {
    GuidePoint* candidate = nullptr;
    float nearest = 0;
    for (const engine::Handle<GuidePoint>& handle : guidePoints) {
        GuidePoint* point = handle.get();
        if (!point || !point->isTouchDown) continue;
        const float distance = point->getTouchDistanceToControlPoint();
        if (!candidate) {
            candidate = point;
            nearest = distance;
        } else if (distance < nearest) {
            // One pass keeps a single winner: with distances 30, 10 and 20, the second cancels the
            // first and the third is cancelled itself.
            candidate->cancelTouch();
            candidate = point;
            nearest = distance;
        } else {
            point->cancelTouch();
        }
    }
}

PP_TYPE_IMPL(CancelOverlapingGuidePoints)
