/*
 * Switches one object between two stored layouts. awake() captures the portrait values, onEnable()
 * applies the current shape unconditionally, and update() does so only when the shape differs from
 * the last one applied. awake() has to run before apply(), which would otherwise write zeros or
 * skip the rectangle.
 */
#include "game/ui/LandscapeLayout.h"

#include "engine/input/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void LandscapeLayout::describe(engine::TypeBuilder<LandscapeLayout>& t) {
    t.field("anchorMin", &LandscapeLayout::anchorMin)
        .field("anchorMax", &LandscapeLayout::anchorMax)
        .field("pivot", &LandscapeLayout::pivot)
        .field("sizeDelta", &LandscapeLayout::sizeDelta)
        .field("anchoredPosition", &LandscapeLayout::anchoredPosition)
        .field("referenceResolution", &LandscapeLayout::referenceResolution);
}

bool LandscapeLayout::isLandscape() {
    // Strictly wider: a square screen, say 1000 by 1000, counts as portrait.
    return engine::Screen::width() > engine::Screen::height();
}

namespace {

// A root canvas places and sizes its own rectangle to the screen.
engine::Canvas* rootCanvasOn(engine::GameObject& object) {
    engine::Canvas* canvas = object.getComponent<engine::Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

void LandscapeLayout::awake() {
    if (engine::Canvas* canvas = gameObject().getComponent<engine::Canvas>())
        portraitResolution_ = canvas->referenceResolution;
    if (engine::RectTransform* rect = gameObject().getComponent<engine::RectTransform>()) {
        portrait_ = {rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->sizeDelta(),
                     rect->anchoredPosition()};
        hasRect_ = true;
    }
}

void LandscapeLayout::onEnable() {
    apply(isLandscape());
}

void LandscapeLayout::update() {
    const bool landscape = isLandscape();
    if (int(landscape) != applied_) apply(landscape);
}

void LandscapeLayout::apply(bool landscape) {
    // Recorded before the early returns, so an object with nothing to lay out is not tried again
    // every frame, only when the shape changes.
    applied_ = int(landscape);
    if (engine::Canvas* canvas = rootCanvasOn(gameObject())) {
        // Both parts must be positive: with 1920 by 0 the canvas keeps its resolution in either
        // shape.
        if (referenceResolution.x > 0 && referenceResolution.y > 0)
            canvas->referenceResolution = landscape ? referenceResolution : portraitResolution_;
        // A root canvas ends here even without a reference resolution, so its rectangle is never
        // written.
        return;
    }
    if (!hasRect_) return;
    engine::RectTransform* rect = gameObject().getComponent<engine::RectTransform>();
    if (!rect) return;
    // The conditional yields a temporary (portrait_ is copied into it), and the const reference
    // keeps that temporary alive to the end of the function.
    const Rect& r = landscape ? Rect{anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition} : portrait_;
    rect->setAnchors(r.anchorMin, r.anchorMax);
    rect->setPivot(r.pivot);
    rect->setSizeDelta(r.sizeDelta);
    rect->setAnchoredPosition(r.anchoredPosition);
}

PP_TYPE_IMPL(LandscapeLayout)
