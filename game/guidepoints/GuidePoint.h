// The draggable handle of the character puzzles: the player drags its control point across its touch
// plane. The level HUD shows a GuidePointSprite over the control point unless hideGuidePointSprite is set.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/guidepoints/TouchPlane.h"

class GuidePoint : public LevelStartAwareBehavior {
    PP_TYPE(GuidePoint, LevelStartAwareBehavior)
  public:
    static constexpr float kShortAutocompleteSeconds = 0.5f;

    engine::Handle<engine::Transform> controlPoint;
    bool hideGuidePointSprite = false;
    // The plane its control point is dragged on.
    engine::Handle<TouchPlane> touchPlane;
    // Set once the guide point has been completed for the player.
    bool autocompleted = false;

    static void describe(engine::TypeBuilder<GuidePoint>& t) {
        t.field("controlPoint", &GuidePoint::controlPoint)
            .field("hideGuidePointSprite", &GuidePoint::hideGuidePointSprite)
            .field("touchPlane", &GuidePoint::touchPlane)
            .operation("autocompleteAfterShortDelay", &GuidePoint::autocompleteAfterShortDelay);
    }

    // Set up when the level starts; the dragging itself is not part of this class yet.
    void initialize() override {}

    // Completes the guide point for the player over `duration` seconds: gives the autocompletion haptic
    // and marks it autocompleted. Answers false.
    virtual bool autocomplete(float duration);
    void autocompleteAfterShortDelay() { autocomplete(kShortAutocompleteSeconds); }
};
