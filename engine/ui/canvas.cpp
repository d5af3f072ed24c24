/*
 * Decides how large a canvas is, where it sits on the screen and in what order it draws, from its
 * own fields, the screen size and the enabled canvases above it. Being a root is worked out on
 * demand by walking up the parents, and scale, size and sorting order all depend on it. Enabling
 * and disabling keep the engine's canvas list and the layout queue informed; the queue's run then
 * does the layout.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/screen.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine_state.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The current engine's (each one's component joins the list of the engine current when it is made).
EnabledList<Canvas>& list() {
    return engineState<EnabledList<Canvas>>();
}
const std::vector<Canvas*>& registry() {
    return list().items;
}

}  // namespace

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("renderMode", &Canvas::renderMode)
        .field("scaleMode", &Canvas::scaleMode)
        .field("scaleFactor", &Canvas::constantScaleFactor)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("screenMatchMode", &Canvas::screenMatchMode)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("planeDistance", &Canvas::planeDistance)
        .field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
}

void Canvas::awake() {
    LayoutQueue::instance().structureChanged();
    RectTransform::of(gameObject());
    EventSystem::current();  // this engine lays canvases out and dispatches pointers from now on
}

void Canvas::onEnable() {
    joinEnabledList(list(), this, listedIn_);
    auto& queue = LayoutQueue::instance();
    // Enabling or disabling a canvas can change which canvases are roots, since isRootCanvas()
    // counts enabled ones, so the queue hears of a structure change as well as of this rectangle.
    queue.structureChanged();
    queue.dependenciesChanged();
    // Called for its side effect: it records the present values in seen_, so the watch below
    // reports later changes and not the starting state.
    placementChanged();
    queue.watch(*this, [](Component& c) { return static_cast<Canvas&>(c).placementChanged(); });
    queue.markChanged(rectTransform());
}

void Canvas::onDisable() {
    leaveEnabledList(this, listedIn_);
    auto& queue = LayoutQueue::instance();
    queue.structureChanged();
    queue.dependenciesChanged();
    queue.unwatch(*this);
    if (auto* rt = gameObject().getComponent<RectTransform>()) queue.markChanged(*rt);
}

void Canvas::onDestroy() {
    LayoutQueue::instance().structureChanged();
}

bool Canvas::placementChanged() {
    return rememberChange(
        seen_, std::tuple(renderMode, scaleMode, screenMatchMode, constantScaleFactor, referenceResolution.x,
                          referenceResolution.y, matchWidthOrHeight, Screen::width(), Screen::height()));
}

const std::vector<Canvas*>& Canvas::allCanvases() {
    return registry();
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::of(gameObject());
}

float Canvas::scaleFactor() const {
    if (!isScreenSpace() || !isRootCanvas()) {
        // Nested and world canvases draw at their Transform's scale.
        return 1;
    }
    // size() divides by this result, so a zero or negative factor is read as 1.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // A 1920x1080 screen with a 1080x1920 reference gives about 1.78 by width and 0.5625 by
    // height: Expand takes 0.5625, Shrink 1.78.
    const float byWidth = float(Screen::width()) / referenceResolution.x;
    const float byHeight = float(Screen::height()) / referenceResolution.y;
    switch (screenMatchMode) {
        case CanvasScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case CanvasScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case CanvasScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms makes opposite ratios cancel: ratios 2 and 0.5 give 1 and -1, which at m
    // = 0.5 meet at 0, so the scale is 1. A plain average would give 1.25.
    const float lw = std::log2(byWidth);
    const float lh = std::log2(byHeight);
    const float m = mathf::clamp01(matchWidthOrHeight);
    return std::exp2(lw + (lh - lw) * m);
}

Vector2 Canvas::size() const {
    if (isScreenSpace() && isRootCanvas()) {
        const float s = scaleFactor();
        return {float(Screen::width()) / s, float(Screen::height()) / s};
    }
    return rectTransform().rect().size();
}

namespace {

Canvas* enabledCanvasOn(const GameObject& g) {
    return g.findComponent<Canvas>([](const Canvas& c) { return c.enabled(); });
}

}  // namespace

bool Canvas::isRootCanvas() const {
    for (const GameObject* g = gameObject().parentObject(); g; g = g->parentObject())
        if (enabledCanvasOn(*g)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    // The walk goes on past the first hit, so the outermost enabled canvas wins.
    Canvas* root = this;
    for (const GameObject* g = gameObject().parentObject(); g; g = g->parentObject())
        if (Canvas* c = enabledCanvasOn(*g)) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() const {
    // A canvas without an override asks the nearest enabled canvas above, which applies the same
    // rule: order 5 inside an overriding 10 inside a root of 0 yields 10.
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    for (const GameObject* g = gameObject().parentObject(); g; g = g->parentObject())
        if (Canvas* c = enabledCanvasOn(*g)) return c->effectiveSortingOrder();
    return sortingOrder;
}

void Canvas::applyScreen() const {
    Transform& t = transform();
    const float s = scaleFactor();
    const Vector3 centre{float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f, 0};
    // Each setter runs only on a difference, so a canvas already in place leaves its Transform
    // untouched.
    if (!(t.position() == centre)) t.setPosition(centre);
    if (!(t.rotation() == Quaternion::identity())) t.setRotation(Quaternion::identity());
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    // Dividing by the parent's scale cancels it: a factor of 2 under a parent scaled 0.5 needs a
    // local scale of 4. Where the parent's scale is zero the undivided value is used.
    const Vector3 local{safeDiv(s, parentScale.x), safeDiv(s, parentScale.y), safeDiv(1, parentScale.z)};
    if (!(t.localScale() == local)) t.setLocalScale(local);
}

void Canvas::forceUpdateCanvases() {
    LayoutQueue::instance().run();
}

void Canvas::relayoutAll() {
    LayoutQueue::instance().markAll();
    LayoutQueue::instance().run();
}

}  // namespace engine

PP_TYPE_IMPL(engine::Canvas)
