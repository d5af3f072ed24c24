// A canvas: the root of a UI hierarchy and its drawing order.
//
// Screen-space canvases (overlay and camera mode alike) are laid out in screen pixels: a root canvas
// places its Transform at the screen centre with scale scaleFactor() and no rotation, whatever its
// parents are, and sizes its rectangle to the screen in canvas units (screen size / scaleFactor()). So a
// UI element's world position is its screen position in pixels, and screen points map to elements
// without a camera. Camera mode keeps worldCamera and planeDistance for the renderer only. World-space
// canvases lie in the 3D world under their Transform; ray casts reach them only through a camera bridge
// (rect_transform_utility.h) and a worldCamera.
//
// Scaling: ConstantPixelSize uses the scaleFactor field; ScaleWithScreenSize fits referenceResolution by
// screenMatchMode: MatchWidthOrHeight scales by 2 ^ lerp(log2(width / refWidth), log2(height / refHeight),
// matchWidthOrHeight); Expand by the smaller of the two ratios, so the whole reference rectangle stays on
// the screen whatever its shape (a portrait layout in a landscape window keeps its full height); Shrink by
// the larger, so the reference rectangle covers the screen.
// Drawing order: canvases by sortingOrder (a nested canvas with overrideSorting brings its own), then
// hierarchy pre-order within a canvas; later draws on top.
#pragma once

#include <tuple>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

template <class T>
struct EnabledList;

class Camera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class CanvasScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class Canvas : public Behaviour {
    PP_TYPE(Canvas, Behaviour)
  public:
    static void describe(TypeBuilder<Canvas>& t);

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float constantScaleFactor = 1;  // "scaleFactor" in content
    Vector2 referenceResolution{1080, 1920};
    CanvasScreenMatchMode screenMatchMode = CanvasScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100;
    float referencePixelsPerUnit = 100;
    // Camera of camera-mode and world-space canvases; set by code (not a content field).
    Handle<Camera> worldCamera;

    float scaleFactor() const;
    // Canvas units of a root screen-space canvas; the rectangle's size otherwise.
    Vector2 size() const;
    bool isScreenSpace() const { return renderMode != CanvasRenderMode::WorldSpace; }
    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order this canvas draws in (its root's unless it overrides sorting).
    int effectiveSortingOrder() const;
    RectTransform& rectTransform() const;

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    // Brings the layout of every canvas up to date: screen placement, rectangles, layout groups. Only
    // what changed since the last pass is laid out again (layout_queue.h).
    static void forceUpdateCanvases();
    // Lays out every root canvas whole, changed or not.
    static void relayoutAll();

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class RectTransform;
    // Places a root screen-space canvas on the screen.
    void applyScreen() const;
    // Whether the fields and screen that decide its placement changed since the last call.
    bool placementChanged();
    std::tuple<CanvasRenderMode, CanvasScaleMode, CanvasScreenMatchMode, float, float, float, float, int, int>
        seen_{};
    EnabledList<Canvas>* listedIn_ = nullptr;
};

}  // namespace engine

PP_ENUM(engine::CanvasRenderMode, {engine::CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {engine::CanvasRenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {engine::CanvasRenderMode::WorldSpace, "WorldSpace"})
PP_ENUM(engine::CanvasScaleMode, {engine::CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {engine::CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"})
PP_ENUM(engine::CanvasScreenMatchMode,
        {engine::CanvasScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
        {engine::CanvasScreenMatchMode::Expand, "Expand"}, {engine::CanvasScreenMatchMode::Shrink, "Shrink"})
