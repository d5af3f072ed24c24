// A second layout of one screen element for landscape screens (wider than tall). While the screen is
// landscape the element takes the landscape anchors, pivot, size and anchored position given here, and a
// root canvas on the same object takes the landscape reference resolution instead (its rectangle is the
// screen's); in portrait they are back at the values they had when the component woke. The layout follows
// the screen's shape as it changes (a resized window), checked when the element becomes enabled and every
// frame. A reference resolution of 0 by 0 leaves the canvas alone.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class LandscapeLayout : public engine::Behaviour {
    PP_TYPE(LandscapeLayout, engine::Behaviour)
  public:
    engine::Vector2 anchorMin{0, 0};
    engine::Vector2 anchorMax{1, 1};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 sizeDelta{0, 0};
    engine::Vector2 anchoredPosition{0, 0};
    engine::Vector2 referenceResolution{0, 0};

    static void describe(engine::TypeBuilder<LandscapeLayout>& t);

    static bool isLandscape();
    // Whether the landscape layout is the one applied.
    bool landscapeApplied() const { return applied_ == 1; }

  protected:
    void awake() override;
    void onEnable() override;
    void update() override;

  private:
    void apply(bool landscape);

    struct Rect {
        engine::Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    };
    Rect portrait_{};
    engine::Vector2 portraitResolution_{0, 0};
    bool hasRect_ = false;
    int applied_ = -1;  // -1 none yet, 0 portrait, 1 landscape
};
