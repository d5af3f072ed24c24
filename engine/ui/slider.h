// A value between minValue and maxValue (whole numbers when asked) set by code or by pressing and
// dragging along the slider's rectangle. Every change fires onValueChanged. The fill rectangle's anchors
// span 0..normalized value along the direction; the handle sits at the normalized value.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
    PP_TYPE(Slider, Selectable)
  public:
    static void describe(TypeBuilder<Slider>& t);

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    PersistentEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override;

    void onFieldsChanged() override;

  private:
    void set(float v, bool notify);
    void updateVisuals();
    void updateFromPointer(const PointerEventData& e);
    float clampValue(float v) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine

PP_ENUM(engine::SliderDirection, {engine::SliderDirection::LeftToRight, "LeftToRight"},
        {engine::SliderDirection::RightToLeft, "RightToLeft"},
        {engine::SliderDirection::BottomToTop, "BottomToTop"},
        {engine::SliderDirection::TopToBottom, "TopToBottom"})
