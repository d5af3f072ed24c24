/*
 * Implements the start-up work of several independent widgets and the event passing of a button.
 * The limiter, outline and gradient each act once, in awake or start, and don't react to later
 * changes. The button component caches in awake which components sit beside it, and each event it
 * receives then goes through forward, which decides whether the event travels on and where to. A
 * submit may take a detour through a task that waits for the keys to be released.
 */
#include "game/util/UIWidgets.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"

void MaxWidthLimiter::awake() {
    rectTransform = gameObject().getComponent<engine::RectTransform>();
    engine::RectTransform& own = *rectTransform;
    engine::RectTransform* parent = own.parentRectTransform();
    if (!parent) return;
    // With maxWidth 500, a parent 800 wide gives 500 and a parent 320 wide gives 320.
    own.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                  std::min(parent->width(), maxWidth));
}

void SetStyledTextOutline::start() {
    if (!text.get()) text = gameObject().getComponent<engine::Text>();
    engine::Text& label = *text;
    if (outlineWidth >= 0) label.outlineWidth = outlineWidth;
    // The underlay is an opaque black rim grown by `dilate` around the glyphs: the same rim as the outline.
    if (dilate >= 0) {
        label.outlineColor = engine::Color{0, 0, 0, 1};
        // The larger width wins: an outline of 0.1 with a dilate of 0.3 ends at 0.3. When
        // outlineWidth is negative, the width the text already had takes part instead.
        label.outlineWidth = std::max(label.outlineWidth, dilate);
    }
}

void GradientBackground::start() {
    auto* filter = gameObject().getComponent<engine::MeshFilter>();
    // A missing filter or mesh becomes a null pointer here, so it takes the same logged exit as a
    // mesh that is too small.
    std::shared_ptr<engine::Mesh> mesh = filter ? filter->mesh() : nullptr;
    if (!mesh || mesh->vertexCount() < 4) {
        engine::Log::error("GradientBackground: the mesh of \"" + gameObject().name() +
                               "\" has fewer than four vertices; it is left as it is",
                           this);
        return;
    }
    std::vector<engine::Color> colors(size_t(mesh->vertexCount()), engine::Color{0, 0, 0, 0});
    colors[0] = topColor;
    colors[1] = bottomColor;
    colors[2] = topColor;
    colors[3] = bottomColor;
    mesh->setColors(std::move(colors));
}

void UiButtonEventBubbling::awake() {
    hasButton = gameObject().getComponent<engine::Button>() != nullptr;
    hasEventTrigger = hasButton && gameObject().getComponent<EventTrigger>() != nullptr;
}

void UiButtonEventBubbling::onPointerDown(engine::PointerEventData& e) {
    // The release and the click come back to this element.
    e.pointerPress = &gameObject();
    forward(e, engine::UIEvent::PointerDown);
}

void UiButtonEventBubbling::onSubmit(engine::BaseEventData& e) {
    if (!DelaySubmitTilKeyUp) {
        forward(e, engine::UIEvent::Submit);
        return;
    }
    // A second submit during the wait replaces the first, so one release passes on one submit.
    delayedSubmit.stop();
    delayedSubmit = startTask(submitAfterKeyUp());
}

engine::Task UiButtonEventBubbling::submitAfterKeyUp() {
    co_await engine::waitWhile([] { return engine::Input::anyKey(); });
    co_await engine::endOfFrame();
    // The event of the original submit belongs to a call that has long returned, so the task sends
    // a fresh one.
    engine::BaseEventData data;
    forward(data, engine::UIEvent::Submit);
    delayedSubmit = {};
}

void UiButtonEventBubbling::forward(engine::BaseEventData& e, engine::UIEvent event) {
    engine::Transform* parent = transform().parent();
    if (!hasButton || !parent) return;
    // DoNotBubble matches neither alternative. With an event trigger present, BubbleWithoutTrigger
    // stops here while BubbleAlways goes on.
    const bool bubble =
        buttonBubbleBehaviour == ButtonBubbleBehaviour::BubbleAlways ||
        (buttonBubbleBehaviour == ButtonBubbleBehaviour::BubbleWithoutTrigger && !hasEventTrigger);
    if (!bubble) return;
    engine::GameObject* target = specificBubbledObject.get();
    if (!target) target = &parent->gameObject();
    engine::ExecuteEvents::executeHierarchy(target, e, event);
}

PP_TYPE_IMPL(ProgressCircle)
PP_TYPE_IMPL(MaxWidthLimiter)
PP_TYPE_IMPL(SetStyledTextOutline)
PP_TYPE_IMPL(GradientBackground)
PP_TYPE_IMPL(EventTrigger)
PP_TYPE_IMPL(UiButtonEventBubbling)
