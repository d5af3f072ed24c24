/*
 * Keeps a list of guide points and uses it to settle which of them holds a touch. The list is
 * filled on creation and replaced whole whenever a cut scene is shown or a refresh is asked for;
 * the cancelling methods see only what is in it. Touch-downs arrive from the input hub and are
 * settled a frame later by a task. Creation also mutes the IK of the characters found and hands
 * each one's weight to a task that puts it back.
 */
#include "game/guidepoints/IKLevel.h"

#include <unordered_set>

#include "engine/ik/full_body_ik.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/core/InputManager.h"
#include "game/util/TransformUtils.h"

void IKLevel::describe(engine::TypeBuilder<IKLevel>& t) {
    t.field("cancelOverlappingGuide", &IKLevel::cancelOverlappingGuide)
        .field("secondaryFunMusicCounter", &IKLevel::secondaryFunMusicCounter)
        .field("allowShowingCompletionUi", &IKLevel::allowShowingCompletionUi)
        .operation("updateGuidePoints",
                   [](IKLevel& l, const engine::OperationArg&) { l.updateGuidePoints(); })
        .operation("cancelOverlappingGuides", &IKLevel::cancelOverlappingGuides)
        .operation("cancelAllGuidePoints", &IKLevel::cancelAllGuidePoints)
        .operation("setCancelOverlappingTouches", &IKLevel::setCancelOverlappingTouches);
}

void IKLevel::awake() {
    Level::awake();
    if (Vimbel::InputManager* hub = inputManager.get())
        touchConnection_ = hub->addTouchToggleListener([this](bool down) { handleTouchDown(down); }, this);
    collectGuidePoints(kGuidePointDepthAtCreation);
    std::vector<engine::FullBodyIK*> characters;
    TransformUtils::findAll<engine::FullBodyIK>(&transform(), characters, kBipedIKDepth);
    for (engine::FullBodyIK* ik : characters) {
        // The weight is read before it is zeroed and travels with the task, so a character set to
        // 0.6 gets 0.6 back, not 1.
        const float weight = ik->solver.getIKPositionWeight();
        ik->solver.setIKPositionWeight(0);
        startTask(doRestoreIKWeight(engine::Handle<engine::Behaviour>(ik), weight));
    }
    listenToCutScenes();
}

engine::Task IKLevel::doRestoreIKWeight(engine::Handle<engine::Behaviour> ik, float weight) {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // A character destroyed during the two frames leaves an empty handle, the cast yields null and
    // nothing is restored. A weight set by other code during the wait is overwritten.
    if (auto* character = dynamic_cast<engine::FullBodyIK*>(ik.get()))
        character->solver.setIKPositionWeight(weight);
}

void IKLevel::listenToCutScenes() {
    std::vector<CutScene*> cutScenes;
    TransformUtils::findAll<CutScene>(&transform(), cutScenes, true);
    for (CutScene* cutScene : cutScenes) {
        // The listener holds a handle, not the raw pointer, so it can tell when the cut scene is
        // gone.
        const engine::Handle<CutScene> scene(cutScene);
        cutScene->activationListeners.addListener(
            [this, scene] {
                CutScene* shown = scene.get();
                if (shown && shown->gameObject().activeSelf()) handleCutSceneEnabled(shown);
            },
            this);
    }
}

void IKLevel::collectGuidePoints(int depth) {
    std::vector<GuidePoint*> found;
    TransformUtils::findAll<GuidePoint>(&transform(), found, depth);
    guidePoints.assign(found.begin(), found.end());
}

void IKLevel::updateGuidePoints() {
    collectGuidePoints(kGuidePointDepth);
}

engine::Task IKLevel::doHandleCutSceneEnabled(CutScene*) {
    co_await engine::nextFrame();
    // Calls the collection directly, so a subclass's updateGuidePoints does not run here;
    // currentCutScene stays as it was too.
    collectGuidePoints(kGuidePointDepth);
}

void IKLevel::handleCutSceneEnabled(CutScene* cutScene) {
    if (!currentCutScene) {
        // Content may link a chain into a loop: the walk remembers what it saw, so it ends either way.
        std::unordered_set<const CutScene*> visited;
        // With A, B, C and back to A, the fourth step finds A already in the set, logs and stops.
        // The check must come before currentCutScene is assigned, since that assignment turns it
        // off for later scenes.
        for (const CutScene* step = cutScene; step; step = step->next.get()) {
            if (!visited.insert(step).second) {
                engine::Log::warning("Cut scenes are looping!!!", this);
                break;
            }
        }
    }
    currentCutScene = cutScene;
    updateGuidePoints();
}

void IKLevel::handleTouchDown(bool touchDown) {
    if (touchDown && cancelOverlappingGuide) startTask(doCancelOverlappingGuides());
}

engine::Task IKLevel::doCancelOverlappingGuides() {
    // The frame's delay lets guide points that take the same touch later in the frame be counted
    // in the comparison.
    co_await engine::nextFrame();
    cancelOverlappingGuides();
}

void IKLevel::cancelOverlappingGuides() {
    GuidePoint* chosen = nullptr;
    float nearest = 0;
    for (const engine::Handle<GuidePoint>& handle : guidePoints) {
        GuidePoint* point = handle.get();
        if (!point || !point->isTouchDown) continue;
        const float distance = point->getTouchDistanceToControlPoint();
        // The test on chosen is needed because nearest starts at 0, which no distance could beat.
        // With distances 40, 25 and 25 the second point wins, as the third is not strictly nearer.
        if (!chosen || distance < nearest) {
            chosen = point;
            nearest = distance;
        }
    }
    // A second pass is needed because the winner is known only after every point has been
    // measured.
    for (const engine::Handle<GuidePoint>& handle : guidePoints)
        if (GuidePoint* point = handle.get(); point && point != chosen && point->isTouchDown)
            point->cancelTouch();
}

void IKLevel::cancelAllGuidePoints() {
    for (const engine::Handle<GuidePoint>& handle : guidePoints)
        if (GuidePoint* point = handle.get(); point && point->isTouchDown) point->cancelTouch();
}

PP_TYPE_IMPL(IKLevel)
