/*
 * Turns the screen's safe area into anchors of a child rectangle. awake finds the child, records
 * the current screen state and fits once; update then compares the live values with the recorded
 * ones and refits on a difference. applySafeArea reads lastSafeArea, so callers must refresh that
 * field first.
 */
#include "game/ui/SafeArea.h"

#include "engine/app/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void SafeArea::awake() {
    canvas = getComponent<engine::Canvas>();
    rectTransform = getComponent<engine::RectTransform>();
    engine::Transform* child = nullptr;
    for (engine::Transform* c : transform().children())
        if (c->gameObject().name() == "SafeArea") {
            child = c;
            break;
        }
    // Stays null without such a child; applySafeArea then does nothing.
    safeAreaTransform = child ? child->gameObject().getComponent<engine::RectTransform>() : nullptr;
    lastOrientation = engine::Screen::orientation();
    lastResolution = {float(engine::Screen::width()), float(engine::Screen::height())};
    lastSafeArea = engine::Screen::safeArea();
    applySafeArea();
}

void SafeArea::update() {
    if (engine::Application::isMobilePlatform() && engine::Screen::orientation() != lastOrientation)
        orientationChanged();
    // After an orientation change lastSafeArea is already up to date, so this comparison does not
    // normally refit a second time.
    const engine::Rect area = engine::Screen::safeArea();
    if (area.x != lastSafeArea.x || area.y != lastSafeArea.y || area.width != lastSafeArea.width ||
        area.height != lastSafeArea.height)
        safeAreaChanged();
}

void SafeArea::orientationChanged() {
    lastOrientation = engine::Screen::orientation();
    lastResolution = {float(engine::Screen::width()), float(engine::Screen::height())};
    safeAreaChanged();
}

void SafeArea::safeAreaChanged() {
    lastSafeArea = engine::Screen::safeArea();
    applySafeArea();
}

void SafeArea::applySafeArea() {
    engine::RectTransform* child = safeAreaTransform.get();
    if (!child) return;
    // The canvas's pixel rectangle: its size in canvas units times its scale.
    engine::Vector2 pixels{float(engine::Screen::width()), float(engine::Screen::height())};
    if (engine::Canvas* c = canvas.get()) pixels = c->size() * c->scaleFactor();
    // Guards the divisions below.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const engine::Rect area = lastSafeArea;
    // Anchors are fractions of the canvas: an area with x 100 and width 1800 on 2000 pixels spans
    // 0.05 to 0.95.
    child->setAnchors({area.x / pixels.x, area.y / pixels.y},
                      {(area.x + area.width) / pixels.x, (area.y + area.height) / pixels.y});
}

PP_TYPE_IMPL(SafeArea)
