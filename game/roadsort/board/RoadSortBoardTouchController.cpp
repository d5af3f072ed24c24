/*
 * While input is on, routes touch-plane events first to one touchable and then to the cell
 * listeners. The callbacks set up in start pass the position through fingerOnPlane into
 * handleTouchToggled or handleTouchMoved. A touch-down picks the closest live entry and keeps it
 * in current_, so later moves go to that touchable even when another one is nearer; while none is
 * held, a move searches again. Entries pair a pointer with an object id, which lets destroyed
 * scene objects drop out without being dereferenced.
 */
#include "game/roadsort/board/RoadSortBoardTouchController.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/InputManager.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void RoadSortBoardTouchController::start() {
    level = TransformUtils::findParent<BoardLevel>(&transform(), true);
    engine::GameObject* planeObject = PrefabUtils::newGameObject(&transform(), "TouchPlane");
    planeObject->transform().setRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    touchPlane = planeObject->addComponent<TouchPlane>();
    // The plane's direct mode reports the hub's last stored touch, one move behind the finger (also at
    // the lift); a road follows the finger itself, so touches are placed where the finger is now.
    touchPlane->addTouchToggleListener(
        [this](engine::Vector3 position, bool down) { handleTouchToggled(fingerOnPlane(position), down); },
        this);
    touchPlane->addTouchMovementListener(
        [this](engine::Vector3 position, engine::Vector3 delta) {
            // Only the position is replaced; delta goes on as the plane reported it, so it need
            // not equal the difference between two successive positions.
            handleTouchMoved(fingerOnPlane(position), delta);
        },
        this);
}

engine::Vector3 RoadSortBoardTouchController::fingerOnPlane(engine::Vector3 reported) const {
    TouchPlane* plane = touchPlane.get();
    Vimbel::InputManager* hub = plane ? plane->inputManager.get() : nullptr;
    if (!hub || plane->useCumulativeMovement) return reported;
    return plane->findTouchPositionOnPlane(hub->currentTouch).value_or(reported);
}

RoadSortBoardTouchController::Entry RoadSortBoardTouchController::makeEntry(
    RoadSortTouchable* touchable) const {
    Entry entry;
    entry.touchable = touchable;
    // Touchables that are not engine objects keep an empty id and always count as alive, so they
    // must unregister before they are destroyed.
    if (const auto* object = dynamic_cast<const engine::Object*>(touchable)) entry.id = object->id();
    return entry;
}

void RoadSortBoardTouchController::registerTouchable(RoadSortTouchable* touchable) {
    if (touchable) touchables_.push_back(makeEntry(touchable));
}

void RoadSortBoardTouchController::unregisterTouchable(const RoadSortTouchable* touchable) {
    const auto it = std::find_if(touchables_.begin(), touchables_.end(),
                                 [touchable](const Entry& e) { return e.touchable == touchable; });
    // One entry goes per call, so a touchable registered twice stays in the list once; erase keeps
    // the order that settles ties.
    if (it != touchables_.end()) touchables_.erase(it);
    // Ends a held touch too, so no later move or lift goes through the pointer.
    if (current_.touchable == touchable) current_ = {};
}

std::vector<RoadSortTouchable*> RoadSortBoardTouchController::registeredTouchListeners() const {
    std::vector<RoadSortTouchable*> result;
    for (const Entry& e : touchables_)
        if (e.isAlive()) result.push_back(e.touchable);
    return result;
}

RoadSortTouchable* RoadSortBoardTouchController::currentTouchable() const {
    return current_.touchable && current_.isAlive() ? current_.touchable : nullptr;
}

RoadSortTouchable* RoadSortBoardTouchController::getClosestTouchable(engine::Vector3 position) const {
    RoadSortTouchable* closest = nullptr;
    float best = 0.0f;
    for (RoadSortTouchable* t : registeredTouchListeners()) {
        const float d = t->getDistanceToClosestCell(position);
        // Strictly smaller keeps the earlier one on a tie: distances 3, 1, 1 choose the second
        // entry. There is no upper limit, so declining a far touch is up to the touchable's
        // handleTouchToggled.
        if (!closest || d < best) {
            closest = t;
            best = d;
        }
    }
    return closest;
}

void RoadSortBoardTouchController::handleTouchToggled(engine::Vector3 position, bool touchdown) {
    if (!inputEnabled) return;
    if (touchdown) {
        RoadSortTouchable* closest = getClosestTouchable(position);
        current_ = closest ? makeEntry(closest) : Entry{};
    }
    // Serves the touch-down just picked and the lift alike; a false answer clears current_, so
    // following moves search for a touchable again.
    if (RoadSortTouchable* t = currentTouchable())
        if (!t->handleTouchToggled(position, touchdown)) current_ = {};
    raiseCellTouch(position, touchdown);
}

void RoadSortBoardTouchController::handleTouchMoved(engine::Vector3 position, engine::Vector3 delta) {
    if (!inputEnabled) return;
    if (RoadSortTouchable* t = currentTouchable()) {
        t->handleTouchMoved(position, delta);
    } else if (RoadSortTouchable* closest = getClosestTouchable(position)) {
        // A finger that went down away from every road and slides onto one starts drawing it.
        const Entry entry = makeEntry(closest);
        // The touchable gets a touch-down here, not a move, and if it declines it is asked again
        // at the next move. The entry is made beforehand so that makeEntry does not read the
        // object after its handler has run.
        if (closest->handleTouchToggled(position, true)) current_ = entry;
    }
    raiseCellTouch(position, true);
}

void RoadSortBoardTouchController::raiseCellTouch(engine::Vector3 position, bool touchDown) {
    const Jam::Grid* grid = board ? board->grid.get() : nullptr;
    if (!grid) return;
    const IntVec2 cell = grid->getCellCoord(position);
    touchListener.invoke(cell, grid->getCellPivot(position), touchDown);
    vectorTouchListener.invoke(cell, grid->getCellPivotVector(position), touchDown);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadSortBoardTouchController)
