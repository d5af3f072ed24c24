/*
 * Keeps a value inside a range and shows it by moving the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the track, then a value, and goes through setValue like a call from
 * code; set is where the value is clamped, compared, stored, drawn and announced. updateVisuals
 * and updateFromPointer must treat direction alike, or the handle would not follow the pointer.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Slider::describe(TypeBuilder<Slider>& t) {
    t.field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("direction", &Slider::direction)
        .field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged)
        .operation("setValue", &Slider::setValue);
}

void Slider::onFieldsChanged() {
    // Assigns directly instead of calling set, so an edited field raises no event and the visuals
    // are redrawn even when the clamped value is the same.
    value_ = clampValue(value_);
    updateVisuals();
}

float Slider::clampValue(float v) const {
    // Only NaN differs from itself. It is replaced because it would fail each comparison and so
    // never count as equal in set.
    if (v != v) v = minValue_;
    // The limits may be given in reverse order; clamping needs them sorted.
    const float lo = std::fmin(minValue_, maxValue_), hi = std::fmax(minValue_, maxValue_);
    v = mathf::clamp(v, lo, hi);
    if (wholeNumbers_) v = mathf::round(v);
    return v;
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    set(value_, true);
    // set returns early when the value is unchanged, yet its place in the range may have moved:
    // with value 5 and maximum 10, lowering the minimum from 0 to -10 takes the handle from 0.5 to
    // 0.75.
    updateVisuals();
}
void Slider::setMaxValue(float v) {
    maxValue_ = v;
    set(value_, true);
    updateVisuals();
}
void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
    updateVisuals();
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    // A listener that sets the same value again stops here, so it does not trigger itself
    // endlessly.
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(v);
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so the slider shows its start.
    if (mathf::approximately(minValue_, maxValue_)) return 0;
    return mathf::inverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float n) {
    setValue(mathf::lerp(minValue_, maxValue_, n));
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        // The references pick the axis that carries the value; the other axis keeps anchors 0 and
        // 1 and spans the parent. For RightToLeft at n = 0.25, the fill covers x 0.75..1 and the
        // handle's anchors both sit at 0.75.
        float& lo = vertical ? mn.y : mn.x;
        float& hi = vertical ? mx.y : mx.x;
        if (reverse)
            lo = 1 - n;
        else
            hi = n;
        fill->setAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        const float at = reverse ? 1 - n : n;
        (vertical ? mn.y : mn.x) = at;
        (vertical ? mx.y : mx.x) = at;
        handle->setAnchors(mn, mx);
    }
}

void Slider::updateFromPointer(const PointerEventData& e) {
    // The handle's anchors are fractions of its parent's rectangle, so the pointer is measured in
    // that same rectangle.
    RectTransform& area = handleRect && handleRect->parentRectTransform() ? *handleRect->parentRectTransform()
                                                                          : RectTransform::of(gameObject());
    Vector2 local;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera,
                                                                  local))
        return;
    const Rect r = area.rect();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    // With xMin = -50 and width 100, local x 20 gives 0.7, which RightToLeft turns into 0.3. An
    // area without size gives 0 before any reversal.
    float n = vertical ? (r.height > 0 ? (local.y - r.yMin()) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.xMin()) / r.width : 0);
    n = mathf::clamp01(n);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    // The base handler returns nothing to show whether it accepted the press, so the same
    // conditions are tested again.
    if (e.button == PointerButton::Left && isInteractable()) updateFromPointer(e);
}

void Slider::onDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left && isInteractable()) updateFromPointer(e);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

}  // namespace engine

PP_TYPE_IMPL(engine::Slider)
