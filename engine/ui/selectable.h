// Base of the interactive controls. A selectable is interactable when its own flag is set, it is active
// and enabled, and every canvas group above allows interaction. It tints its target graphic for its
// state (normal, highlighted, pressed, selected, disabled) at once, and selects itself when pressed.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static void describe(StructBuilder<ColorBlock>& b) {
        b.field("normalColor", &ColorBlock::normalColor)
            .field("highlightedColor", &ColorBlock::highlightedColor)
            .field("pressedColor", &ColorBlock::pressedColor)
            .field("selectedColor", &ColorBlock::selectedColor)
            .field("disabledColor", &ColorBlock::disabledColor)
            .field("colorMultiplier", &ColorBlock::colorMultiplier)
            .field("fadeDuration", &ColorBlock::fadeDuration);
    }
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

enum class SelectableTransition { None, ColorTint };

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
    PP_TYPE(Selectable, Behaviour)
  public:
    static void describe(TypeBuilder<Selectable>& t);

    bool interactable = true;
    Handle<Graphic> targetGraphic;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHighlighted() const { return hovered_; }
    void select();

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;
    void onSelect(BaseEventData& e) override;
    void onDeselect(BaseEventData& e) override;

    // Applies the tint of the current state to the target graphic.
    void updateTint();

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
};

}  // namespace engine

PP_ENUM(engine::SelectableTransition, {engine::SelectableTransition::None, "None"},
        {engine::SelectableTransition::ColorTint, "ColorTint"})
