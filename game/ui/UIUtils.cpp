/*
 * Stateless helpers for UI code, in three groups: converting points between world, viewport,
 * screen and canvas space; writing text to the labels under an object; and changing the look or
 * place of elements. The conversions mostly go through viewport space, where 0 to 1 spans the
 * view, and scale it by the canvas size. The text and styling helpers search the children to a
 * fixed depth, so labels nested deeper are not reached. Null objects and buttons are accepted and
 * do nothing.
 */
#include "game/ui/UIUtils.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/localization/localized_text.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/util/TransformUtils.h"
#include "game/util/WiggleButton.h"

using engine::Vector2;
using engine::Vector3;

// Measures from the canvas pivot: on a canvas 1000 wide with pivot x 0.25, a point in the middle
// of the view gives 500 - 250 = 250.
Vector2 UIUtils::worldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                       Vector3 position) {
    const Vector3 v = camera.worldToViewportPoint(position);
    const engine::Rect r = canvas.rect();
    const Vector2 pivot = canvas.pivot();
    return {v.x * r.width - r.width * pivot.x, v.y * r.height - r.height * pivot.y};
}

// Falls back to the main camera, and to a default vector when there is none either. Unlike the
// overload above it measures from the canvas centre, so the two agree only for a pivot of (0.5,
// 0.5).
Vector3 UIUtils::worldToCanvasPosition(const engine::RectTransform& canvas, Vector3 worldPosition,
                                       const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) return {};
    const Vector2 p = viewportToCanvasPosition(canvas, camera->worldToViewportPoint(worldPosition));
    return {p.x, p.y, 0};
}

// Puts the origin at the canvas centre: on a canvas 1080 wide, x 0.25 gives -270 and x 0.75 gives
// 270.
Vector2 UIUtils::viewportToCanvasPosition(const engine::RectTransform& canvas, Vector3 v) {
    const engine::Rect r = canvas.rect();
    return {(v.x - 0.5f) * r.width, (v.y - 0.5f) * r.height};
}

Vector2 UIUtils::screenToCanvasPosition(const engine::RectTransform& canvas, Vector3 s) {
    return viewportToCanvasPosition(
        canvas, {s.x / float(engine::Screen::width()), s.y / float(engine::Screen::height()), 0});
}

// The canvas is not used; the result depends on the main camera alone.
Vector3 UIUtils::viewportToScreenPoint(const engine::RectTransform&, Vector3 viewportPosition) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->viewportToScreenPoint(viewportPosition) : Vector3{};
}

// Only a canvas that is not an overlay and has a camera needs projecting. An element without a
// canvas, or whose canvas has no camera, gives its position unchanged.
Vector2 UIUtils::getScreenPosition(const engine::RectTransform& uiElement) {
    const Vector3 p = uiElement.transform().position();
    const engine::Canvas* canvas = uiElement.canvas();
    const engine::Camera* camera =
        canvas && canvas->renderMode != engine::CanvasRenderMode::ScreenSpaceOverlay
            ? canvas->worldCamera.get()
            : nullptr;
    if (!camera) return {p.x, p.y};  // screen-space elements sit at their screen pixels
    const Vector3 s = camera->worldToScreenPoint(p);
    return {s.x, s.y};
}

// True below the lower edge of the safe area: if that edge is at 34, a y of 20 counts and a y of
// 34 does not.
bool UIUtils::isNearBottomOfScreen(Vector2 screenPosition) {
    return screenPosition.y < engine::Screen::safeArea().y;
}

// Tests against the safe area, not the full screen, and a point exactly on its edge counts as
// inside. Without a main camera nothing is on screen.
bool UIUtils::isOnScreen(Vector3 position) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const Vector3 s = camera->worldToScreenPoint(position);
    const engine::Rect area = engine::Screen::safeArea();
    return !(s.x > area.x + area.width || s.x < area.x || s.y > area.y + area.height || s.y < area.y);
}

// The lower limit is applied first, so maxRatio wins if the limits cross. A 1080 by 1920 screen
// gives 0.5625, which a minRatio of 0.6 raises to 0.6.
float UIUtils::getScreenWidthToHeightAspectRatio(float minRatio, float maxRatio) {
    const float r = std::max(float(engine::Screen::width()) / float(engine::Screen::height()), minRatio);
    return std::min(r, maxRatio);
}

float UIUtils::getScreenHeightToWidthAspectRatio(float minRatio, float maxRatio) {
    const float r = std::max(float(engine::Screen::height()) / float(engine::Screen::width()), minRatio);
    return std::min(r, maxRatio);
}

namespace {

// The object's own label is a fallback, used only when the search finds none, and it is written
// whether or not inactive objects were asked for.
template <class Label>
void setLabels(engine::Transform* obj, const std::string& text, int depth, bool includeInactive) {
    std::vector<Label*> labels;
    TransformUtils::findAll(obj, labels, depth, includeInactive);
    if (labels.empty())
        if (Label* own = obj->gameObject().getComponent<Label>()) labels.push_back(own);
    for (Label* label : labels)
        label->setText(text);
}

}  // namespace

// The flag governs plain labels only; rich labels are also written on inactive objects.
void UIUtils::setText(engine::Transform* obj, const std::string& text, bool findInactiveObjects) {
    if (!obj) return;
    setLabels<engine::Text>(obj, text, 5, findInactiveObjects);
    setLabels<engine::RichText>(obj, text, 5, true);
}

void UIUtils::setLocalizedText(engine::Transform* obj, const engine::LocalizedString* localizedString,
                               const std::string& fallback, bool findInactiveObjects) {
    if (!obj) return;
    // The fallback is written first, so the labels have text even if the localized string is null
    // or empty; a usable string then takes over below.
    if (!fallback.empty()) setText(obj, fallback, findInactiveObjects);
    std::vector<engine::LocalizedText*> localized;
    TransformUtils::findAll(obj, localized, 2, true);
    if (!localizedString || localizedString->isEmpty()) return;
    for (engine::LocalizedText* component : localized) {
        component->setStringReference(*localizedString);
        // An enabled component has to be told to refresh after its reference changes; a disabled
        // one is switched on instead.
        if (component->enabled())
            component->refreshString();
        else
            component->setEnabled(true);
    }
}

// Plain labels are searched among active objects only, rich ones among inactive too. There is no
// fallback to a label on the button itself as in setText.
void UIUtils::setButtonText(engine::Button* button, const std::string& text) {
    if (!button) return;
    std::vector<engine::Text*> plain;
    TransformUtils::findAll(&button->transform(), plain, 5, false);
    for (engine::Text* label : plain)
        label->setText(text);
    std::vector<engine::RichText*> rich;
    TransformUtils::findAll(&button->transform(), rich, 5, true);
    for (engine::RichText* label : rich)
        label->setText(text);
}

// Only replaces the reference: unlike setLocalizedText, it neither refreshes nor enables the
// components.
void UIUtils::setButtonText(engine::Button* button, const engine::LocalizedString& stringReference) {
    if (!button) return;
    std::vector<engine::LocalizedText*> localized;
    TransformUtils::findAll(&button->transform(), localized, 5, false);
    for (engine::LocalizedText* component : localized)
        component->setStringReference(stringReference);
}

// The alphas are multiplied, not set, so this should run once per button: a second call takes an
// opaque image from 0.7 to 0.49 and a label from 0.4 to 0.16. The scale goes to a fixed 0.95 and
// does not add up.
void UIUtils::styleButtonsAsDisabled(const std::vector<engine::Button*>& buttons) {
    for (engine::Button* button : buttons) {
        if (!button) continue;
        engine::Transform* t = &button->transform();
        if (WiggleButton* wiggle = TransformUtils::find<WiggleButton>(t, 5)) wiggle->setEnabled(false);
        engine::tween::scale(t, 0.95f, 0.5f).setEase(engine::Ease::OutBack);
        std::vector<engine::Image*> images;
        TransformUtils::findAll(t, images, 5, false);
        for (engine::Image* image : images)
            image->setAlpha(image->alpha() * 0.7f);
        std::vector<engine::Text*> labels;
        TransformUtils::findAll(t, labels, 5, false);
        for (engine::Text* label : labels)
            label->setAlpha(label->alpha() * 0.4f);
    }
}

// Changes the look only; the button's interactable flag is left to the caller.
void UIUtils::disableButton(engine::Button* button) {
    if (button) styleButtonsAsDisabled({button});
}

// Shifts the element so that a box of bubbleSize around its anchored position fits the parent. The
// position is taken as relative to the parent's centre. With a parent 1000 wide, a bubble 200 wide
// and x 450, the right edge is 50 too far, so x becomes 400.
void UIUtils::bindToScreen(engine::RectTransform& rectTransform, Vector2 bubbleSize) {
    const engine::RectTransform* parent = rectTransform.parentRectTransform();
    if (!parent) return;
    const engine::Rect bounds = parent->rect();
    Vector2 p = rectTransform.anchoredPosition();
    const float left = bounds.width / 2 + (p.x - bubbleSize.x / 2);
    // One edge per axis is corrected: a bubble 1200 wide at x 0 in a parent 1000 wide moves to x
    // 100, which lines up the left edge and leaves the overflow on the right.
    if (left < 0) {
        p.x -= left;
    } else {
        const float right = bubbleSize.x / 2 + p.x - bounds.width / 2;
        if (right > 0) p.x -= right;
    }
    const float bottom = bounds.height / 2 + (p.y - bubbleSize.y / 2);
    if (bottom < 0) {
        p.y -= bottom;
    } else {
        const float top = bubbleSize.y / 2 + p.y - bounds.height / 2;
        if (top > 0) p.y -= top;
    }
    rectTransform.setAnchoredPosition(p);
}

// Despite its name, `delay` is the length of the fade. A negative target means fading in from
// clear to the alpha each graphic has now; a target of 0 or more is faded to, or set at once when
// `delay` is not positive.
void UIUtils::fadeAllImages(engine::Transform* transform, float targetAlpha, float delay) {
    if (!transform) return;
    if (transform->gameObject().activeInHierarchy()) {
        for (engine::Graphic* graphic : transform->gameObject().getComponents<engine::Graphic>()) {
            auto getter = [graphic] { return graphic->color(); };
            auto setter = [graphic](engine::Color c) { graphic->setColor(c); };
            if (targetAlpha < 0) {
                // Has to be read before the alpha is cleared, since it is the value the fade ends
                // at.
                const float alpha = graphic->alpha();
                graphic->setAlpha(0);
                engine::Tweens::toAlpha(graphic, getter, setter, alpha, delay);
            } else if (delay > 0) {
                engine::Tweens::toAlpha(graphic, getter, setter, targetAlpha, delay);
            } else {
                graphic->setAlpha(targetAlpha);
            }
        }
    }
    const std::vector<engine::Transform*> children = transform->children();
    for (engine::Transform* child : children)
        fadeAllImages(child, targetAlpha, delay);
}

// The offsets are added to the current position, so repeated calls move the element further each
// time.
void UIUtils::setAnchor(engine::RectTransform& source, AnchorPresets allign, float offsetX, float offsetY) {
    source.setAnchoredPosition(source.anchoredPosition() + Vector2{offsetX, offsetY});
    struct Anchors {
        Vector2 min, max;
    };
    // Starts from the present anchors, which BottomStretch keeps. Equal min and max pin the
    // element to a point; where they differ on an axis, it stretches along that axis, as {0, 1} to
    // {1, 1} spans the top edge.
    Anchors a{source.anchorMin(), source.anchorMax()};
    switch (allign) {
        case AnchorPresets::TopLeft:
            a = {{0, 1}, {0, 1}};
            break;
        case AnchorPresets::TopCenter:
            a = {{0.5f, 1}, {0.5f, 1}};
            break;
        case AnchorPresets::TopRight:
            a = {{1, 1}, {1, 1}};
            break;
        case AnchorPresets::MiddleLeft:
            a = {{0, 0.5f}, {0, 0.5f}};
            break;
        case AnchorPresets::MiddleCenter:
            a = {{0.5f, 0.5f}, {0.5f, 0.5f}};
            break;
        case AnchorPresets::MiddleRight:
            a = {{1, 0.5f}, {1, 0.5f}};
            break;
        case AnchorPresets::BottomLeft:
            a = {{0, 0}, {0, 0}};
            break;
        case AnchorPresets::BottonCenter:
            a = {{0.5f, 0}, {0.5f, 0}};
            break;
        case AnchorPresets::BottomRight:
            a = {{1, 0}, {1, 0}};
            break;
        case AnchorPresets::VertStretchLeft:
            a = {{0, 0}, {0, 1}};
            break;
        case AnchorPresets::VertStretchRight:
            a = {{1, 0}, {1, 1}};
            break;
        case AnchorPresets::VertStretchCenter:
            a = {{0.5f, 0}, {0.5f, 1}};
            break;
        case AnchorPresets::HorStretchTop:
            a = {{0, 1}, {1, 1}};
            break;
        case AnchorPresets::HorStretchMiddle:
            a = {{0, 0.5f}, {1, 0.5f}};
            break;
        case AnchorPresets::HorStretchBottom:
            a = {{0, 0}, {1, 0}};
            break;
        case AnchorPresets::StretchAll:
            a = {{0, 0}, {1, 1}};
            break;
        case AnchorPresets::BottomStretch:
            break;
    }
    source.setAnchors(a.min, a.max);
}
