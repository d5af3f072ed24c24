/*
 * Scrolls a content rectangle by changing its anchoredPosition. Drags, the wheel, inertia, the
 * elastic spring and setNormalizedPosition all go through moveContent, which applies the axis
 * switches and the clamping and raises onValueChanged. Drag events record a velocity that
 * lateUpdate uses up after the release. Positions are judged by comparing the content's bounds
 * with the viewport's rectangle, both in the viewport's local space.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ScrollRect::describe(TypeBuilder<ScrollRect>& t) {
    // velocity_ and dragging_ are left out: only settings are described, not the motion in
    // progress.
    t.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("onValueChanged", &ScrollRect::onValueChanged);
}

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    return RectTransform::of(gameObject());
}

float ScrollRect::canvasScale() const {
    const Canvas* c = viewRect().canvas();
    // Without a canvas, one pixel counts as one unit.
    return c ? c->scaleFactor() : 1.f;
}

namespace {

// Content bounds in the viewport's space (the content is assumed a child of the viewport).
Rect contentBounds(const RectTransform& content, Vector2 anchored) {
    const Rect r = content.rect();
    // The shift lets a caller test a position without moving anything. With the content at local x
    // 0, r.x = -50 and `anchored` 10 right of the current position, the bounds start at x = -40.
    const Vector2 shift = anchored - content.anchoredPosition();
    const Vector3 local = content.transform().localPosition();
    return Rect{local.x + shift.x + r.x, local.y + shift.y + r.y, r.width, r.height};
}

}  // namespace

Vector2 ScrollRect::overshoot(Vector2 anchored) const {
    const RectTransform* c = content.get();
    if (!c) return {};
    const Rect view = viewRect().rect();
    const Rect b = contentBounds(*c, anchored);
    // For content at least as large as the view, at most one edge can leave a gap. With a view of
    // 0..100, content at 20..220 gives -20 and content at -150..50 gives 50; content at -30..170
    // covers the view and gives 0.
    auto axis = [](float bMin, float bMax, float vMin, float vMax) {
        if (bMax - bMin < vMax - vMin)
            return vMax - bMax;  // smaller than the view: keep it at the top / right
        if (bMin > vMin) return vMin - bMin;
        if (bMax < vMax) return vMax - bMax;
        return 0.f;
    };
    Vector2 o{axis(b.xMin(), b.xMax(), view.xMin(), view.xMax()),
              axis(b.yMin(), b.yMax(), view.yMin(), view.yMax())};
    // A short content sits at the left, not the right.
    if (b.width < view.width) o.x = view.xMin() - b.xMin();
    return o;
}

void ScrollRect::moveContent(Vector2 by) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) by.x = 0;
    if (!vertical) by.y = 0;
    Vector2 target = c->anchoredPosition() + by;
    // The overshoot is taken at the target, not at the current position, so a move that is too
    // long ends exactly on the edge.
    if (movementType == ScrollMovementType::Clamped) target += overshoot(target);
    // Pushing against a clamped edge ends here, so listeners hear only of real moves.
    if (target == c->anchoredPosition()) return;
    c->setAnchoredPosition(target);
    onValueChanged.invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    if (!c) return {};
    const Rect view = viewRect().rect();
    const Rect b = contentBounds(*c, c->anchoredPosition());
    auto axis = [](float bMin, float bSize, float vMin, float vSize) {
        const float range = bSize - vSize;
        // Content that fits has no scroll range and reports 0, which also avoids dividing by zero.
        // Content 300 wide in a view 100 wide, starting 50 left of the view, gives 50 / 200 =
        // 0.25.
        return range > 0 ? (vMin - bMin) / range : 0.f;
    };
    return {axis(b.xMin(), b.width, view.xMin(), view.width),
            axis(b.yMin(), b.height, view.yMin(), view.height)};
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect view = viewRect().rect();
    const Rect b = contentBounds(*c, c->anchoredPosition());
    Vector2 by;
    const float rx = b.width - view.width, ry = b.height - view.height;
    // Inverse of normalizedPosition: with a range of 200, p.x = 0.25 puts the content's left edge
    // 50 left of the view's. An axis whose content fits keeps its position.
    if (rx > 0) by.x = (view.xMin() - mathf::clamp01(p.x) * rx) - b.xMin();
    if (ry > 0) by.y = (view.yMin() - mathf::clamp01(p.y) * ry) - b.yMin();
    moveContent(by);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    // A press alone stops content that is still gliding, even if no drag follows.
    velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    const float scale = canvasScale();
    if (!(scale > 0) || !std::isfinite(scale)) return;  // no canvas units to move by
    // Pointer movement is in pixels and anchoredPosition in canvas units: 30 pixels at scale 2
    // move the content by 15.
    const Vector2 by = e.delta / scale;
    moveContent(by);
    const float dt = Time::unscaledDeltaTime();
    // Each drag event overwrites the velocity, so the last one before the release sets the glide
    // speed. A zero frame time keeps the earlier value instead of dividing by it.
    if (dt > 0) velocity_ = by / dt;
}

void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& e) {
    moveContent(e.delta * scrollSensitivity);
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (!c || dragging_) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vector2 offset =
        movementType == ScrollMovementType::Unrestricted ? Vector2{} : overshoot(c->anchoredPosition());
    // Each frame closes dt / elasticity of the remaining gap: with elasticity 0.1 and dt 0.02, a
    // gap of 50 shrinks by 10, then by 8. The spring replaces inertia, so the velocity is dropped.
    if (movementType == ScrollMovementType::Elastic && offset.sqrMagnitude() > 0) {
        // Spring back over about `elasticity` seconds.
        const float k = elasticity > 0 ? mathf::clamp01(dt / elasticity) : 1.f;
        velocity_ = {};
        moveContent(offset * k);
        return;
    }
    if (inertia && velocity_.sqrMagnitude() > 1e-4f) {
        // The power of dt makes the slowdown independent of frame rate: at the default rate of
        // 0.135, a speed of 100 is 13.5 after one second however the frames divide it.
        velocity_ *= std::pow(decelerationRate, dt);
        // Exponential decay never reaches zero by itself, so speeds below one unit per second are
        // cut off.
        if (velocity_.magnitude() < 1) velocity_ = {};
        moveContent(velocity_ * dt);
    } else {
        velocity_ = {};
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::ScrollRect)
