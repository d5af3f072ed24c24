// Stateless helpers shared by screens, bubbles and world-anchored UI.
//
// Coordinates: a canvas position is an anchored position in canvas units from the canvas centre; a
// viewport position runs from (0, 0) bottom-left to (1, 1) top-right of a camera's view; a screen
// position is in pixels from the bottom-left. Screen tests use the device safe area.
#pragma once

#include <string>
#include <vector>

#include "engine/localization/localized_string.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

class UIUtils {
  public:
    enum class AnchorPresets {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottonCenter,
        BottomRight,
        BottomStretch,
        VertStretchLeft,
        VertStretchRight,
        VertStretchCenter,
        HorStretchTop,
        HorStretchMiddle,
        HorStretchBottom,
        StretchAll,
    };

    // The camera's viewport position of `position` placed in the canvas rectangle by its size and pivot.
    static engine::Vector2 worldToCanvasPosition(const engine::RectTransform& canvas,
                                                 const engine::Camera& camera, engine::Vector3 position);
    // Through the given camera (the main one when none); z is 0. Zero without any camera.
    static engine::Vector3 worldToCanvasPosition(const engine::RectTransform& canvas,
                                                 engine::Vector3 worldPosition,
                                                 const engine::Camera* camera = nullptr);
    static engine::Vector2 viewportToCanvasPosition(const engine::RectTransform& canvas,
                                                    engine::Vector3 viewportPosition);
    static engine::Vector2 screenToCanvasPosition(const engine::RectTransform& canvas,
                                                  engine::Vector3 screenPosition);
    // The main camera's screen point of the viewport position; the canvas is not used. Zero without one.
    static engine::Vector3 viewportToScreenPoint(const engine::RectTransform& canvas,
                                                 engine::Vector3 viewportPosition);
    // The element's screen point, seen by its canvas's camera (none for screen-space canvases).
    static engine::Vector2 getScreenPosition(const engine::RectTransform& uiElement);

    // Below the bottom edge of the safe area.
    static bool isNearBottomOfScreen(engine::Vector2 screenPosition);
    // The main camera sees the point within the safe area (edges included); false without a main camera.
    static bool isOnScreen(engine::Vector3 position);
    static float getScreenWidthToHeightAspectRatio(float minRatio, float maxRatio);
    static float getScreenHeightToWidthAspectRatio(float minRatio, float maxRatio);

    // Writes `text` into every plain label (5 levels; inactive ones only with findInactiveObjects) and
    // every rich-text label (5 levels, inactive included) of the hierarchy.
    static void setText(engine::Transform* obj, const std::string& text, bool findInactiveObjects);
    // The fallback text (when not empty), then the localized string on every localize-text component of
    // the hierarchy (2 levels, inactive included); a missing or empty string leaves the fallback.
    static void setLocalizedText(engine::Transform* obj, const engine::LocalizedString* localizedString,
                                 const std::string& fallback, bool findInactiveObjects);
    static void setButtonText(engine::Button* button, const std::string& text);
    static void setButtonText(engine::Button* button, const engine::LocalizedString& stringReference);

    // Shrinks each button a little and dims its images (x0.7) and labels (x0.4); the buttons stay
    // clickable, so callers stop reacting themselves. Dimming twice dims twice.
    static void styleButtonsAsDisabled(const std::vector<engine::Button*>& buttons);
    static void disableButton(engine::Button* button);
    // Moves a centred rectangle of `bubbleSize` back inside its parent's rectangle.
    static void bindToScreen(engine::RectTransform& rectTransform, engine::Vector2 bubbleSize);
    // A target below 0 fades every active graphic in from 0 to its own alpha over `delay`; otherwise to
    // the target over `delay`, or at once when `delay` <= 0.
    static void fadeAllImages(engine::Transform* transform, float targetAlpha, float delay);
    // Adds the offset to the anchored position and sets the anchors of the preset (BottomStretch has
    // none and keeps them).
    static void setAnchor(engine::RectTransform& source, AnchorPresets allign, float offsetX = 0,
                          float offsetY = 0);
};
