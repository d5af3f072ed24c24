/*
 * Implements the pointer widgets, which work independently of one another. The tap and swipe
 * detectors store the time of a press and compare it with a limit when the next press or release
 * comes; the double-touch detector also runs a timer for the single tap. DraggableImage takes the
 * grab offset when a drag begins and applies it to every later move, so a drag depends on its
 * beginning having been handled. EventBubbler keeps no state and repeats an event on the other
 * objects hit at that moment.
 */
#include "game/ui/TouchGestureWidgets.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/util/TransformUtils.h"

PP_TYPE_IMPL(DetectTap)
PP_TYPE_IMPL(DetectDoubleTouch)
PP_TYPE_IMPL(DetectHorizontalSwipe)
PP_TYPE_IMPL(HeldButton)
PP_TYPE_IMPL(PointerListener)
PP_TYPE_IMPL(DraggableImage)
PP_TYPE_IMPL(LimitToRadius)
PP_TYPE_IMPL(EventBubbler)

namespace {
float gameTime() {
    return engine::Time::time();
}
}  // namespace

void DetectTap::describe(engine::TypeBuilder<DetectTap>& t) {
    t.field("OnSingleTap", &DetectTap::OnSingleTap)
        .field("tapDuration", &DetectTap::tapDuration)
        .operation("SingleTap", &DetectTap::SingleTap);
}

void DetectTap::onEnable() {
    Level* level = TransformUtils::findParent<Level>(&transform(), true);
    Vimbel::InputManager* hub = level ? level->inputManager.get() : nullptr;
    // With no level above it or no touch hub, the component stays silent; the search is made again
    // the next time it is enabled.
    if (!hub) return;
    hub_ = hub->addTouchToggleListener([this](bool down) { onTouchToggle(down); }, this);
}

void DetectTap::onDisable() {
    hub_.disconnect();
}

void DetectTap::onTouchToggle(bool down) {
    if (down) {
        pointerDownTime = gameTime();
        return;
    }
    // With a limit of 0.3, down at 10.0 and up at 10.2 is a tap, while up at 10.5 is ignored.
    if (gameTime() - pointerDownTime < tapDuration) SingleTap();
}

void DetectDoubleTouch::describe(engine::TypeBuilder<DetectDoubleTouch>& t) {
    t.field("OnSingleTap", &DetectDoubleTouch::OnSingleTap)
        .field("OnDoubleTap", &DetectDoubleTouch::OnDoubleTap)
        .field("timeBetweenTaps", &DetectDoubleTouch::timeBetweenTaps)
        .operation("SingleTap", &DetectDoubleTouch::SingleTap)
        .operation("DoubleTap", &DetectDoubleTouch::DoubleTap);
}

void DetectDoubleTouch::onPointerDown(engine::PointerEventData&) {
    // Drops the handles of finished timers so the list does not grow with every tap.
    std::erase_if(scheduled_, [](const engine::TaskHandle& task) { return !task.isRunning(); });
    // Scheduled before the double-tap test, so the second press's own timer is in the list and is
    // stopped along with the first. Otherwise a single tap would follow the double one.
    scheduled_.push_back(startTask(doSingleTapAfter(timeBetweenTaps)));
    if (doubleTapInitialized) {
        // With a limit of 0.4, presses at 1.0 and 1.25 make a double tap. A lone press at 1.0 ends
        // as a single tap at about 1.4, when its timer runs out.
        if (gameTime() - firstTapTime < timeBetweenTaps) {
            for (engine::TaskHandle& task : scheduled_)
                task.stop();
            scheduled_.clear();
            DoubleTap();
        }
        return;
    }
    doubleTapInitialized = true;
    firstTapTime = gameTime();
}

engine::Task DetectDoubleTouch::doSingleTapAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    SingleTap();
}

void DetectDoubleTouch::SingleTap() {
    engine::Log::info("SingleTap", this);
    // Cleared before the event fires, so listeners already see the detector ready for a new first
    // press.
    doubleTapInitialized = false;
    OnSingleTap.invoke();
}

void DetectDoubleTouch::DoubleTap() {
    engine::Log::info("DoubleTap", this);
    doubleTapInitialized = false;
    OnDoubleTap.invoke();
}

void DetectHorizontalSwipe::describe(engine::TypeBuilder<DetectHorizontalSwipe>& t) {
    t.field("OnSwipe", &DetectHorizontalSwipe::OnSwipe)
        .field("right", &DetectHorizontalSwipe::right)
        .field("left", &DetectHorizontalSwipe::left)
        .field("maxTimeToSwipe", &DetectHorizontalSwipe::maxTimeToSwipe)
        .field("minSwipeDistance", &DetectHorizontalSwipe::minSwipeDistance)
        .operation("Swipe", &DetectHorizontalSwipe::Swipe);
}

void DetectHorizontalSwipe::onPointerDown(engine::PointerEventData& e) {
    pointerDownTime = gameTime();
    pointerDownPosition = e.position;
}

void DetectHorizontalSwipe::onPointerUp(engine::PointerEventData& e) {
    if (!(gameTime() - pointerDownTime < maxTimeToSwipe)) return;
    const float dx = e.position.x - pointerDownPosition.x;
    // With a minimum of 30, a press at x 200 released at 160 gives dx -40 and counts as a left
    // swipe; a release at 180 does nothing.
    if ((right && dx > minSwipeDistance) || (left && dx < -minSwipeDistance)) Swipe();
}

void PointerListener::update() {
    // onTouchDown may be unset, and calling an empty std::function throws.
    if (pressed && onTouchDown) onTouchDown();
}

void DraggableImage::describe(engine::TypeBuilder<DraggableImage>& t) {
    t.field("dragOnSurfaces", &DraggableImage::dragOnSurfaces)
        .field("limitToRadius", &DraggableImage::limitToRadius)
        .field("inputEnabled", &DraggableImage::inputEnabled);
}

void DraggableImage::start() {
    image = gameObject().getComponent<engine::Image>();
}

void DraggableImage::onBeginDrag(engine::PointerEventData& e) {
    if (!inputEnabled) return;
    touchDown = true;
    if (!image) return;
    auto* canvas = FindInParents<engine::Canvas>(&image->gameObject());
    if (!canvas) return;
    // With dragOnSurfaces the image's own rectangle is only the starting plane; setDraggedPosition
    // replaces it when the pointer is over an object with a rectangle.
    m_DraggingPlane = dragOnSurfaces ? image->gameObject().getComponent<engine::RectTransform>()
                                     : canvas->gameObject().getComponent<engine::RectTransform>();
    setDraggedPosition(e, true);
}

void DraggableImage::onDrag(engine::PointerEventData& e) {
    if (!inputEnabled) return;
    setDraggedPosition(e, false);
}

void DraggableImage::setDraggedPosition(engine::PointerEventData& e, bool beginning) {
    if (!image) return;
    // The plane can change in the middle of a drag. Over nothing suitable, the last one stays in
    // use.
    if (dragOnSurfaces && e.pointerEnter.get())
        if (auto* surface = e.pointerEnter->getComponent<engine::RectTransform>()) m_DraggingPlane = surface;
    if (!m_DraggingPlane) return;
    engine::Vector3 point;
    if (!engine::RectTransformUtility::screenPointToWorldPointInRectangle(*m_DraggingPlane, e.position,
                                                                          e.pressEventCamera, point))
        return;
    engine::Transform& imageTransform = image->transform();
    if (beginning) {
        // Remembers where the image was grabbed so it does not jump to the pointer: with the image
        // at x 120 and the pointer at 100 the offset is 20, and moving the pointer to 150 puts the
        // image at 170.
        offset = imageTransform.position() - point;
        return;
    }
    imageTransform.setPosition(point + offset);
    // The image turns with the plane, so it lies flat on a tilted surface.
    imageTransform.setRotation(m_DraggingPlane->transform().rotation());
    if (limitToRadius <= 0) return;
    auto* rect = image->gameObject().getComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 anchored = rect->anchoredPosition();
    const float distance = std::sqrt(anchored.x * anchored.x + anchored.y * anchored.y);
    // Scales the position back onto the circle in the same direction: with a radius of 50, (60,
    // 80) is 100 away and becomes (30, 40). The radius is positive here, so distance cannot be
    // zero in the division.
    if (distance > limitToRadius)
        rect->setAnchoredPosition(
            {anchored.x / distance * limitToRadius, anchored.y / distance * limitToRadius});
}

void EventBubbler::bubble(engine::PointerEventData& e, engine::UIEvent event) {
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current().raycastAll(e, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* object = hit.gameObject.get();
        // The pointer is over this element too, so it can be among the hits; sending the event
        // back to it would call bubble again without end.
        if (!object || object == &gameObject()) continue;
        engine::ExecuteEvents::execute(object, e, event);
    }
}
