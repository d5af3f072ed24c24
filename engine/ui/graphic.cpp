/*
 * Computes a graphic's drawn colour from its own colour, its tint and the canvas groups above, and
 * answers canvas and hit questions through its RectTransform.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Graphic::describe(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::awake() {
    RectTransform::of(gameObject());
}

Color Graphic::finalColor() const {
    Color c = color_ * tint_;
    // The three alphas multiply: colour 0.8, tint 0.5 and a group alpha of 0.5 give 0.2.
    c.a *= CanvasGroup::alphaFor(gameObject());
    return c;
}

// color_ takes no part, so a graphic faded with setAlpha() does not fade the colour passed in
// here.
Color Graphic::finalColorOf(Color c) const {
    c = c * tint_;
    c.a *= CanvasGroup::alphaFor(gameObject());
    return c;
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::of(gameObject());
}

Canvas* Graphic::canvas() const {
    return rectTransform().canvas();
}

bool Graphic::raycast(Vector2 screenPoint) const {
    return RectTransformUtility::rectangleContainsScreenPoint(rectTransform(), screenPoint);
}

}  // namespace engine

PP_TYPE_IMPL(engine::Graphic)
