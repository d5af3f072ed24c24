/*
 * Finds its button and rect on waking, then animates the width whenever setExpanded() is called,
 * with one tween handle shared by all resizes.
 */
#include "game/ui/ExpandableTabButton.h"

#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/util/TransformUtils.h"

void ExpandableTabButton::describe(engine::TypeBuilder<ExpandableTabButton>& t) {
    t.field("button", &ExpandableTabButton::button)
        .field("rectTransform", &ExpandableTabButton::rectTransform)
        .field("expanded", &ExpandableTabButton::expanded)
        .field("closeEase", &ExpandableTabButton::closeEase)
        .field("openEase", &ExpandableTabButton::openEase);
}

void ExpandableTabButton::awake() {
    // Replaces whatever the template assigned to these two handles.
    rectTransform = &engine::RectTransform::of(gameObject());
    button = TransformUtils::find<engine::Button>(&transform(), 5);
}

void ExpandableTabButton::setExpanded(bool expand) {
    // Stops the old tween first, so that two never drive the same size.
    tween.kill();
    expanded = expand;
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    // The new tween starts from the current width: collapsing at 200 goes from 200 to 115, still
    // over the full 0.5 seconds.
    const engine::Vector2 size{expand ? kExpandedWidth : kCollapsedWidth, rect->sizeDelta().y};
    tween = engine::tween::sizeDelta(rect, size, kResizeSeconds).setEase(expand ? openEase : closeEase);
}

PP_TYPE_IMPL(ExpandableTabButton)
