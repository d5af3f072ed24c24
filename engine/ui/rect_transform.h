// The rectangle of a UI element, laid out in its parent's rectangle.
//
// RectTransform is a companion component next to the object's Transform (the Transform stays the one
// that positions the object; the RectTransform decides where the Transform goes). Its layout:
//   - the anchors (anchorMin, anchorMax, 0..1 each) pick a region of the parent's rectangle;
//   - sizeDelta is the size beyond that region (the plain size when both anchors coincide), so
//     rect size = parent size * (anchorMax - anchorMin) + sizeDelta;
//   - pivot (0..1 inside the own rectangle) is the point the Transform's local position sits on;
//   - anchoredPosition is the pivot's offset from the anchor reference point, the point of the anchor
//     region at the pivot's proportions: localPosition.xy = parentRect.min + parentSize * (anchorMin +
//     pivot * (anchorMax - anchorMin)) + anchoredPosition. z is left alone.
// rect() is in the element's local space: x = -pivot.x * width, y = -pivot.y * height.
//
// Both views stay consistent: moving the Transform directly (a tween, a drag) changes anchoredPosition;
// changing anchors, pivot or the parent's size keeps anchoredPosition and moves the Transform. The
// Transform follows lazily: each read of this component refreshes it and its rectangle ancestors, and
// Canvas::forceUpdateCanvases() (run before UI ray casts and before rendering) refreshes what changed
// (layout_queue.h).
// The parent rectangle is the parent object's RectTransform; without one it is an empty rectangle at
// the parent's origin. A root canvas sizes its own rectangle to the screen (see canvas.h).
#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
    PP_TYPE(RectTransform, Component)
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    static void describe(TypeBuilder<RectTransform>& t);

    // The object's RectTransform, added when it has none.
    static RectTransform& of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 v);
    void setSizeDelta(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    void setAnchoredPosition3D(Vector3 v);

    // The lower-left and upper-right corners relative to the anchor region's corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);

    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Keeps the anchors: changes sizeDelta so the rectangle gets this size along the axis.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with `size` along that axis.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in local and world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    // The parent's RectTransform, or nullptr.
    RectTransform* parentRectTransform() const;
    // The nearest enabled Canvas on this object or above, or nullptr.
    Canvas* canvas() const;

    // Brings the Transform in line with the layout now (and the rectangle ancestors first).
    void refresh() const;
    // Refreshes this element and its whole active subtree, parents before children.
    void refreshTree() const;

    void onFieldsChanged() override;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class Canvas;
    friend class LayoutQueue;
    void changed() const;
    // The Transform's change listener: a move under the same parent, or a change of parent.
    void transformChanged();
    // Brings the cached parent and canvas lookups up to date with the hierarchy.
    void lookUp() const;
    Canvas* ownRootScreenCanvas() const;
    Vector2 anchorReference() const;
    // The anchor reference point in a parent rectangle (the empty one without a parent element).
    Vector2 anchorReferenceIn(const Rect& parentRect) const;
    void refreshSelf() const;
    // refreshSelf() for an element with no root screen canvas of its own, given its anchor reference.
    void refreshAt(Vector2 ref) const;
    static void refreshChildren(const Transform& t);
    void writeLocalPosition(Vector2 anchored) const;
    Vector2 parentSize() const;
    Vector2 parentMin() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // Authoritative unless the Transform was moved since lastLocal_ was seen.
    mutable Vector2 anchoredPosition_;
    mutable Vector2 lastLocal_;
    mutable Vector2 lastRef_;
    mutable bool synced_ = false;
    // In the layout queue's pending list, and in its list of moved elements.
    mutable bool layoutQueued_ = false;
    mutable bool moveQueued_ = false;
    // The Transform's parent when it last told of a change.
    Transform* listenedParent_ = nullptr;
    // LayoutQueue::movesAlone's answers, valid while movesAloneKey_ is its dependency revision.
    mutable uint64_t movesAloneKey_ = 0;
    mutable bool movesAlone_ = false;
    mutable bool enabledCanvasOn_ = false;
    // Cached lookups, valid while lookupKey_ matches the hierarchy and structure revisions.
    mutable uint64_t lookupKey_ = 0;
    mutable RectTransform* parentRect_ = nullptr;
    mutable Canvas* ownCanvas_ = nullptr;
    mutable bool severalCanvases_ = false;
};

}  // namespace engine
