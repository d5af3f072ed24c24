// The overlap arbitration for a sub-tree of a level: one physics step after each touch-down of the
// level's input hub, of the touched guide points it holds only the one nearest to the finger on screen
// keeps the touch (the first in hierarchy order on a tie); untouched guide points are left alone.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/guidepoints/GuidePoint.h"

class IKLevel;

class CancelOverlapingGuidePoints : public engine::Behaviour {
    PP_TYPE(CancelOverlapingGuidePoints, engine::Behaviour)
  public:
    static constexpr int kGuidePointDepth = 10;

    // Every active guide point on its object and below it, collected when it starts.
    std::vector<engine::Handle<GuidePoint>> guidePoints;
    engine::Handle<IKLevel> level;

    static void describe(engine::TypeBuilder<CancelOverlapingGuidePoints>& t) {
        t.field("guidePoints", &CancelOverlapingGuidePoints::guidePoints);
    }

    void handleTouchDown(bool touchDown);
    // The arbitration itself, now.
    void cancelOverlapping();

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

  private:
    engine::Task doCancelOverlapping();

    engine::Connection touchConnection_;
};
