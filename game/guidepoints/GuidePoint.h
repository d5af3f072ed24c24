// The draggable handle of the character puzzles: the player drags its control point across its touch
// plane. The level HUD shows a GuidePointSprite over the control point unless hideGuidePointSprite is set.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/LevelStartAwareBehavior.h"

class GuidePoint : public LevelStartAwareBehavior {
    PP_TYPE(GuidePoint, LevelStartAwareBehavior)
  public:
    static constexpr float kShortAutocompleteSeconds = 0.5f;

    engine::Handle<engine::Transform> controlPoint;
    bool hideGuidePointSprite = false;
    // Set once the guide point has been completed for the player.
    bool autocompleted = false;

    static void describe(engine::TypeBuilder<GuidePoint>& t) {
        t.field("controlPoint", &GuidePoint::controlPoint)
            .field("hideGuidePointSprite", &GuidePoint::hideGuidePointSprite)
            .operation("autocompleteAfterShortDelay", &GuidePoint::autocompleteAfterShortDelay);
    }

    // Set up when the level starts; the dragging itself is not part of this class yet.
    void initialize() override {}

    // Completes the guide point for the player over `duration` seconds: gives the autocompletion haptic
    // and marks it autocompleted. Answers false.
    virtual bool autocomplete(float duration);
    void autocompleteAfterShortDelay() { autocomplete(kShortAutocompleteSeconds); }
};
