// Small level components that adjust guide points when level content enables them (typically as steps
// of a cut scene): cancel a touch, pause or cancel the touches of a list, allow or forbid automatic
// completion, mark a guide point for an outline.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/guidepoints/GuidePoint.h"

// When enabled, cancels its guide point's touch.
class CancelGuidePointTouch : public engine::Behaviour {
    PP_TYPE(CancelGuidePointTouch, engine::Behaviour)
  public:
    engine::Handle<GuidePoint> guidePoint;

    static void describe(engine::TypeBuilder<CancelGuidePointTouch>& t) {
        t.field("guidePoint", &CancelGuidePointTouch::guidePoint);
    }

  protected:
    void onEnable() override {
        if (GuidePoint* point = guidePoint.get()) point->cancelTouch();
    }
};

// When enabled, pauses (or unpauses) each guide point of its list and, with cancelTouches, cancels its
// touch. A paused guide point keeps its touch but ignores movements.
class SetGuidePointTouchPaused : public engine::Behaviour {
    PP_TYPE(SetGuidePointTouchPaused, engine::Behaviour)
  public:
    std::vector<engine::Handle<GuidePoint>> guidePoints;
    bool paused = true;
    bool cancelTouches = true;

    static void describe(engine::TypeBuilder<SetGuidePointTouchPaused>& t) {
        t.field("guidePoints", &SetGuidePointTouchPaused::guidePoints)
            .field("paused", &SetGuidePointTouchPaused::paused)
            .field("cancelTouches", &SetGuidePointTouchPaused::cancelTouches);
    }

  protected:
    void onEnable() override {
        for (const engine::Handle<GuidePoint>& handle : guidePoints) {
            GuidePoint* point = handle.get();
            if (!point) continue;
            point->setTouchPaused(paused);
            if (cancelTouches) point->cancelTouch();
        }
    }
};

// When enabled, sets its guide point's allowAutocomplete.
class SetAllowAutocomleteGuidePoint : public engine::Behaviour {
    PP_TYPE(SetAllowAutocomleteGuidePoint, engine::Behaviour)
  public:
    engine::Handle<GuidePoint> guidePoint;
    bool allowAutocomplete = false;

    static void describe(engine::TypeBuilder<SetAllowAutocomleteGuidePoint>& t) {
        t.field("guidePoint", &SetAllowAutocomleteGuidePoint::guidePoint)
            .field("allowAutocomplete", &SetAllowAutocomleteGuidePoint::allowAutocomplete);
    }

  protected:
    void onEnable() override {
        if (GuidePoint* point = guidePoint.get()) point->allowAutocomplete = allowAutocomplete;
    }
};

// When created, marks the guide point on its own object for an outline (showOutline).
class EnableGuidePointOutline : public engine::Behaviour {
    PP_TYPE(EnableGuidePointOutline, engine::Behaviour)

  protected:
    void awake() override {
        if (GuidePoint* point = getComponent<GuidePoint>()) point->showOutline = true;
    }
};
