/*
 * Turns the raw touches of a frame into one logical touch and tells the listeners about it. update
 * and handleTouchInput both feed notifyTouches, which passes touches to handleTouch and then hands
 * over the raw list. handleTouch keeps the positions and goes through setTouchDown to press or
 * release, so toggle listeners hear changes of state, not repeats.
 */
#include "game/core/InputManager.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/time/time.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"

namespace Vimbel {

namespace {

// The engine's vector equality: a squared length below 1e-10 counts as zero.
bool isZero(engine::Vector2 v) {
    return v.sqrMagnitude() < 1e-10f;
}

}  // namespace

void InputManager::describe(engine::TypeBuilder<InputManager>& t) {
    t.field("inputEnabled", &InputManager::inputEnabled)
        .field("supportMultiTouch", &InputManager::supportMultiTouch);
}

engine::Connection InputManager::addTouchMovementListener(std::function<void(engine::Vector2)> listener,
                                                          const engine::Object* owner) {
    return touchMovementListeners.connect(std::move(listener), owner);
}

engine::Connection InputManager::addTouchToggleListener(std::function<void(bool)> listener,
                                                        const engine::Object* owner) {
    return touchToggleListeners.connect(std::move(listener), owner);
}

engine::Connection InputManager::addTouchesListener(
    std::function<void(const std::vector<engine::Touch>&)> listener, const engine::Object* owner) {
    return touchesListeners.connect(std::move(listener), owner);
}

void InputManager::update() {
    notifyTouches(engine::Input::touches());
}

void InputManager::handleTouchInput() {
    notifyTouches(engine::Input::touches());
}

void InputManager::notifyTouches(const std::vector<engine::Touch>& touches) {
    if (touches.empty()) return;
    // With two fingers down and multi-touch off, only touches[0] drives the logical touch, yet the
    // touches listeners below still get both.
    const size_t handled = supportMultiTouch ? touches.size() : 1;
    for (size_t k = 0; k < handled; ++k)
        handleTouch(touches[k].fingerId, touches[k].position, touches[k].phase);
    if (!touchesListeners.empty()) touchesListeners.invoke(touches);
}

bool InputManager::isOnLevelHudButton(engine::Vector2 position) {
    // While no level is found, the search is repeated at the next touch that begins.
    if (!level) level = TransformExtensionsPR::findLevelParent(&transform());
    // A hub outside any level has no HUD to consult: the touch is taken.
    Level* enclosing = level.get();
    if (!enclosing) return false;
    // levelUi is held as a GameScreen and the HUD role is a separate base, hence the cast. Before
    // the HUD exists it gives null and the touch is taken.
    auto* hud = dynamic_cast<LevelHud*>(enclosing->levelUi.get());
    return hud && hud->isButtonAtScreenPosition(position);
}

void InputManager::handleTouch(int, engine::Vector2 touchPosition, engine::TouchPhase touchPhase) {
    // Stamped before any check, so refused and stationary touches count too.
    touchTimestamp = engine::Time::time();
    switch (touchPhase) {
        case engine::TouchPhase::Began:
            if (!inputEnabled) return;
            if (isOnLevelHudButton(touchPosition)) return;
            startTouchTime = engine::Time::unscaledTime();
            // All four start at one point, so the first move is measured from here. They are set
            // before the toggle, so listeners to the press read the new position.
            startTouch = endTouch = currentTouch = prevTouch = touchPosition;
            setTouchDown(true);
            return;
        case engine::TouchPhase::Moved: {
            // A touch refused when it began stays ignored while it moves.
            if (!touchDown) return;
            prevTouch = currentTouch;
            currentTouch = touchPosition;
            // With endTouch at (100, 200) and the finger now at (103, 196), listeners hear (3,
            // -4).
            const engine::Vector2 movement = touchPosition - endTouch;
            if (!isZero(movement)) {
                touchMovedTimestamp = engine::Time::time();
                touchMovementListeners.invoke(movement);
            }
            // Updated after the listeners ran: during their call endTouch is still the previous
            // position, while currentTouch is already the new one.
            endTouch = touchPosition;
            return;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (touchDown) endHeldTouch(touchPosition);
            return;
        case engine::TouchPhase::Stationary:
            return;
    }
}

void InputManager::endHeldTouch(engine::Vector2 position) {
    // Set before the toggle, so a listener to the release can call didTap or getTouchPositionRatio
    // and get the release point.
    endTouch = position;
    setTouchDown(false);
}

void InputManager::setTouchDown(bool b) {
    if (b == touchDown) return;
    if (!b) didClickIntroGameplayButton = false;
    touchDown = b;
    touchToggleListeners.invoke(b);
    // Written last: inside a toggle listener this still holds the time of the previous toggle.
    touchToggledTimestamp = engine::Time::time();
}

engine::Vector2 InputManager::getTouchPositionRatio() const {
    return {endTouch.x / float(engine::Screen::width()), endTouch.y / float(engine::Screen::height())};
}

bool InputManager::didTap() const {
    // Both limits are strict: an offset of (12, 16) gives 144 + 256 = 400, which equals 20 squared
    // and is no tap.
    const engine::Vector2 d = endTouch - startTouch;
    return engine::Time::unscaledTime() - startTouchTime < kTapSeconds &&
           d.sqrMagnitude() < kTapPixels * kTapPixels;
}

}  // namespace Vimbel

PP_TYPE_IMPL(Vimbel::InputManager)
