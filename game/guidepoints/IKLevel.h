// The level of the character puzzles: a level whose content holds guide points and IK-posed characters.
// It keeps the list of its active guide points (hierarchy order), leaves one finger to the guide point
// nearest to it on screen (one frame after each touch-down, while cancelOverlappingGuide is set), holds
// its characters' IK off for the first two frames so that they do not jump while the level loads, and
// follows the chain of cut scenes that content announces. Cut scenes, camera definitions and placeholders
// below it find it as their nearest IKLevel.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/CutScene.h"
#include "game/core/Level.h"
#include "game/guidepoints/GuidePoint.h"

class IKLevel : public Level {
    PP_TYPE(IKLevel, Level)
  public:
    static constexpr int kGuidePointDepthAtCreation = 10;
    static constexpr int kGuidePointDepth = 15;
    static constexpr int kBipedIKDepth = 8;

    std::vector<engine::Handle<GuidePoint>> guidePoints;
    bool cancelOverlappingGuide = true;
    // The cut scene last announced.
    engine::Handle<CutScene> currentCutScene;
    // Not read by the level itself.
    int secondaryFunMusicCounter = 0;
    // Not read by the level itself; for subclasses.
    bool allowShowingCompletionUi = true;

    static void describe(engine::TypeBuilder<IKLevel>& t);

    // A cut scene became active: the first one announced has its chain checked for a loop (logged once);
    // it becomes current and the guide-point list is refreshed.
    virtual void handleCutSceneEnabled(CutScene* cutScene);
    void handleCutSceneDisabled(CutScene*) {}
    // Every active guide point under the level, 15 levels deep.
    virtual void updateGuidePoints();
    // Among the touched guide points the one nearest to the finger on screen keeps the touch (the first
    // listed on a tie); every other touched one is cancelled.
    void cancelOverlappingGuides();
    void cancelAllGuidePoints();
    void setCancelOverlappingTouches(bool b) { cancelOverlappingGuide = b; }
    bool isLoadingFinished() const { return didFinishLoading; }
    // Waits one frame, then refreshes the list.
    engine::Task doHandleCutSceneEnabled(CutScene* cutScene);
    void handleTouchDown(bool touchDown);

  protected:
    void awake() override;

  private:
    engine::Task doCancelOverlappingGuides();
    engine::Task doRestoreIKWeight(engine::Handle<engine::Behaviour> ik, float weight);
    void collectGuidePoints(int depth);
    // Cut scenes announce themselves when shown.
    void listenToCutScenes();

    engine::Connection touchConnection_;
};
