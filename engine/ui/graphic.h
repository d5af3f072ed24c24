// Base of everything a canvas draws: a colour, a ray-cast target flag and the element's rectangle.
//
// The colour drawn is color() times tint() (set by selectables for their pressed / disabled states) with
// the alpha of every canvas group above applied (finalColor). A graphic is hit by a UI ray cast when it
// is active and enabled, raycastTarget is set, no canvas group above blocks ray casts, the point lies in
// its rectangle and inside every mask above it.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
    PP_TYPE(Graphic, Behaviour)
  public:
    static void describe(TypeBuilder<Graphic>& t);

    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    const Color& tint() const { return tint_; }
    void setTint(const Color& c) { tint_ = c; }
    // color * tint, alpha multiplied by the canvas groups above.
    Color finalColor() const;
    // Another colour of the graphic (a gradient's second colour) with the same tint and alphas.
    Color finalColorOf(Color c) const;

    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The nearest enabled canvas on this object or above, or nullptr.
    Canvas* canvas() const;

    // Whether a UI ray cast at this screen point hits the graphic's own shape (the rectangle here).
    virtual bool raycast(Vector2 screenPoint) const;

  protected:
    void awake() override;

    Color color_ = Color::white();
    Color tint_ = Color::white();
};

}  // namespace engine
