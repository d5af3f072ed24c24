// Keeps the direct child named "SafeArea" of a canvas fitted to the device's safe area (the part of the
// display not covered by notches and rounded corners) by setting its anchors; its offsets are left alone,
// so a child with zero offsets fills the safe area exactly. Refits when the safe area changes, and on mobile
// platforms when the orientation changes.
#pragma once

#include "engine/input/screen.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class SafeArea : public engine::Behaviour {
    PP_TYPE(SafeArea, engine::Behaviour)
  public:
    engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::LandscapeLeft;
    engine::Vector2 lastResolution;
    engine::Rect lastSafeArea;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::RectTransform> safeAreaTransform;

    void applySafeArea();
    void orientationChanged();
    void safeAreaChanged();

  protected:
    void awake() override;
    void update() override;
};
