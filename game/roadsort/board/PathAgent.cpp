/*
 * Moves an object along a road by a single number, its distance from the road's start, and keeps
 * it listed on the grid cells it covers. update calls tick, which works out the next distance,
 * asks canMove whether another agent or the road's end is in the way, then places the object,
 * stores the distance and calls handleMoved to renew the cells and tell the listeners. Agents
 * block one another only through those cells, so an agent that ends must leave them. step_ holds
 * look-ups shared by the methods tick calls; setPath and setPathWithDistance swap the road under
 * the agent.
 */
#include "game/roadsort/board/PathAgent.h"

#include <algorithm>
#include <typeinfo>

#include "engine/math/mathf.h"
#include "engine/math/same_bits.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/roadsort/board/BoardCollectible.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

namespace {

using engine::EndOfPathInstruction;
using engine::Quaternion;
using engine::Vector3;

// The path's frame has its up along the road's side; the quarter roll stands the agent upright.
const Quaternion kUpright = Quaternion::euler(0, 0, 90);
const Quaternion kTurnAround = Quaternion::euler(0, 180, 0);

// Height is left out, so agents at different heights over the same spot still count as touching.
float horizontalDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void PathAgent::describe(engine::TypeBuilder<PathAgent>& t) {
    t.field("board", &PathAgent::board)
        .field("speedDamping", &PathAgent::speedDamping)
        .field("speed", &PathAgent::speed)
        .field("radius", &PathAgent::radius)
        .field("speedMultiplier", &PathAgent::speedMultiplier)
        .field("startOffsetDistance", &PathAgent::startOffsetDistance)
        .field("allowMovingOnBoard", &PathAgent::allowMovingOnBoard)
        .field("allowMovingOffScreen", &PathAgent::allowMovingOffScreen)
        .field("allowMovingOffScreenWhenPathConnected", &PathAgent::allowMovingOffScreenWhenPathConnected)
        .field("moveBackwards", &PathAgent::moveBackwards)
        .field("state", &PathAgent::state)
        .field("pathPadding", &PathAgent::pathPadding)
        .field("smoothOrientation", &PathAgent::smoothOrientation)
        .field("lookAtNextAgent", &PathAgent::lookAtNextAgent)
        .field("canCollectCoins", &PathAgent::canCollectCoins)
        .field("moveFasterWhenOffScreen", &PathAgent::moveFasterWhenOffScreen)
        .field("horizontalPathOffset", &PathAgent::horizontalPathOffset)
        .field("removeWhenPathShrinksBelowRadius", &PathAgent::removeWhenPathShrinksBelowRadius);
}

void PathAgent::update() {
    tick(engine::Time::deltaTime());
}

Vector3 PathAgent::pointAt(float d) const {
    return pointAt(d, transform().position().y);
}

// The path must be set. The point gets the given height instead of the road's own, and past either
// end Stop yields the end point, so callers may ask for distances beyond pathLength.
Vector3 PathAgent::pointAt(float d, float height) const {
    Vector3 p = path->getPointAtDistance(d, EndOfPathInstruction::Stop);
    p.y = height;
    return p;
}

bool PathAgent::pathStillExists() const {
    // A road given without an owner counts as existing for good; one with an owner ends with it,
    // and tick then terminates the agent.
    return !hasPathOwner_ || static_cast<bool>(pathOwner_);
}

IntVec2 PathAgent::cellUnder(Vector3 position) const {
    if (step_.active) return step_.hasGrid ? step_.cells(position) : IntVec2{};
    const RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    return grid ? grid->getCellCoord(position) : IntVec2{};
}

IntVec2 PathAgent::ownCellAt(Vector3 position) const {
    if (!step_.active || !step_.hasGrid) return cellUnder(position);
    // This look-up outlives the step, so an agent at rest keeps its cell from tick to tick. lowX,
    // lowZ and pitch are part of the key, so a moved or rescaled grid brings a fresh look-up.
    const StepLookups& s = step_;
    // Exact comparisons: the same point on the same mapping is the same cell.
    if (s.hasOwn && s.ownPosition.x == position.x && s.ownPosition.z == position.z &&
        s.ownCells.lowX == s.cells.lowX && s.ownCells.lowZ == s.cells.lowZ &&
        s.ownCells.pitch == s.cells.pitch)
        return s.ownCell;
    step_.ownCell = step_.cells(position);
    step_.ownPosition = position;
    step_.ownCells = step_.cells;
    step_.hasOwn = true;
    return step_.ownCell;
}

Vector3 PathAgent::pathPointAt(float d) const {
    if (step_.active && step_.hasFront && d == step_.frontDistance) return step_.frontPoint;
    return path->getPointAtDistance(d, EndOfPathInstruction::Stop);
}

IntVec2 PathAgent::cellAtDistance(float d, engine::VertexPath::Cursor& cursor) const {
    if (!step_.active) return cellUnder(pathPointAt(d));
    // Exact equality works here because callers add the same two floats, a distance and the
    // radius, and the order of the addends does not change the sum.
    if (step_.hasFront && d == step_.frontDistance) return step_.frontCell;
    // The step's latest look-up is kept: the look-ahead, then the sight of others and the covered cells,
    // ask for the same distance.
    step_.frontPoint = path->getPointAtDistance(d, EndOfPathInstruction::Stop, cursor);
    step_.frontDistance = d;
    step_.frontCell = cellUnder(step_.frontPoint);
    step_.hasFront = true;
    return step_.frontCell;
}

void PathAgent::tick(float dt) {
    if (!path || state != State::Moving) return;
    engine::Transform& t = transform();
    // The grid stands still during a step: its cell mapping is taken once.
    const RoadSortBoard* onBoard = board.get();
    const RoadSortGrid* grid = onBoard ? onBoard->grid.get() : nullptr;
    step_.grid = grid;
    step_.hasGrid = grid != nullptr;
    if (grid) step_.cells = grid->cellCoordMapper();
    step_.hasFront = false;
    step_.active = true;
    struct EndOfStep {
        StepLookups& lookups;
        // Runs on each way out of tick, so calls made between steps ask the grid and the road
        // afresh.
        ~EndOfStep() {
            lookups.active = false;
            lookups.hasFront = false;
        }
    } endOfStep{step_};

    if (lookAtNextAgent && nextAgent) {
        engine::Transform& next = nextAgent->transform();
        // The aim is the rear of the agent ahead, one radius behind its centre, and a tick closes
        // a tenth of the turn. When the agent stands on that point there is no direction to turn
        // to, so the turn is skipped.
        const Vector3 tail = next.position() - next.forward() * nextAgent->radius;
        Vector3 direction = tail - t.position();
        direction.y = 0.0f;
        if (direction.magnitude() >= 0.00001f)
            t.setRotation(
                Quaternion::lerp(t.rotation(), Quaternion::lookRotation(direction.normalized()), 0.1f));
    }

    float currentSpeed = speed * speedMultiplier;
    if (moveFasterWhenOffScreen && TransformUtils::isOffScreen(t.position()))
        currentSpeed *= kOffScreenSpeedFactor;
    if (isPathGoalComplete) currentSpeed *= kGoalCompleteSpeedFactor;
    float step = currentSpeed * dt;
    // From here a negative step means towards the road's start, so distance - step lies behind the
    // agent in either direction.
    if (moveBackwards) step = -step;

    if (!pathStillExists()) {
        terminate();
        return;
    }

    // A forward agent stops with its front, plus the padding, at the road's end. Length 10, radius
    // 0.5 and padding 0.25 give 9.25, so from 9.2 a step of 0.1 is cut to 9.25.
    const float end = moveBackwards ? pathLength : pathLength - radius - pathPadding;
    const float nextDistance = std::min(distance + step, end);
    const float height = t.position().y;
    // The step's place and turn on the road, found once.
    const engine::VertexPath::Pose pose =
        path->getPoseAtDistance(nextDistance, EndOfPathInstruction::Stop, poseCursor_);
    const Vector3 target{pose.point.x, height, pose.point.z};
    const float lookahead = std::min(nextDistance + radius, pathLength);

    if (!allowMovingOnBoard && board) {
        // Short of the road's end the look-ahead is the point the sight of others uses too.
        const IntVec2 ahead = nextDistance + radius <= pathLength
                                  ? cellAtDistance(nextDistance + radius, frontCursor_)
                                  : cellUnder(pointAt(lookahead, height));
        if (board->isWithinBounds(ahead.x, ahead.y)) return;
    }
    // Holds the agent at the screen's edge by testing a point one unit past its front. An agent
    // already off screen is not held, so it can still drive in. With
    // allowMovingOffScreenWhenPathConnected the hold is lifted once the group is all connected.
    if (!allowMovingOffScreen && group && TransformUtils::isOffScreen(pointAt(lookahead + 1.0f, height)) &&
        !TransformUtils::isOffScreen(t.position()) &&
        (!allowMovingOffScreenWhenPathConnected || !group->areAllConnected()))
        return;

    const Vector3 position = t.position();
    // A next distance equal to the present one, as for an agent resting at the end, is no move and
    // falls through to the held-back part.
    if (canMove(position, target, nextDistance) && !engine::mathf::approximately(nextDistance, distance)) {
        placeAt(nextDistance, target, &pose.rotation);
        // With smoothOrientation placeAt stores a distance of its own; setting nextDistance after
        // it makes this one count. handleMoved comes last because coveredTiles reads both the new
        // position and the new distance.
        setDistance(nextDistance);
        didMoveLastFrame = true;
        setMoving(true, false);
        handleMoved();
        return;
    }

    // Held back.
    if (focusOnObject) t.lookAt(focusOnObject->transform().position());
    const Vector3 behind = pointAt(distance - step);
    // An agent of radius 0.6 does not fit a road 1.1 long, since 1.1 < 1.2. Only an agent that
    // could not advance gets to this test.
    if (pathLength < 2.0f * radius && radius > 0.5f && !moveBackwards && removeWhenPathShrinksBelowRadius) {
        terminate();
        return;
    }
    // The same test for a step already taken, from the point behind to where the agent stands. If
    // that step would be allowed, nothing ahead overlaps the agent and it simply waits.
    if (canMove(behind, t.position(), distance)) {
        didMoveLastFrame = false;
        setMoving(false, false);
        dampedSpeed = kBlockedDampedSpeed;
        return;
    }
    // Overlapped from the front.
    if (path->getClosestDistanceAlongPath(t.position()) < pathLength - radius || moveBackwards) {
        const float d = distance - kBackUpFactor * step;
        orientToDistance(d);
        setDistance(d);
        didMoveLastFrame = true;
        setMoving(true, true);
        handleMoved();
        return;
    }
    terminate();
}

void PathAgent::setPath(const engine::VertexPath& p, const engine::PathCreator* owner) {
    step_.hasFront = false;  // a look-up on the old road
    const bool first = !path.has_value();
    path = p;
    pathLength = p.length();
    hasPathOwner_ = owner != nullptr;
    pathOwner_ = owner ? const_cast<engine::PathCreator*>(owner) : nullptr;
    if (first) {
        // A new agent starts one radius in, so that its back is at the road's start.
        if (!engine::mathf::approximately(distance, radius)) {
            setDistance(radius);
            orientToDistance(radius);
        }
        return;
    }
    // The agent keeps its place in the world and gets the matching distance on the new road. If
    // the road shrinks to length 6, a forward agent standing past its end projects to 6 and is
    // terminated; one at 5.6 with radius 0.5 and padding 0.25 is pulled back to 5.25.
    float d = path->getClosestDistanceAlongPath(transform().position());
    if (engine::mathf::approximately(d, pathLength) && !moveBackwards) {
        // The road now ends at or behind the agent.
        terminate();
        return;
    }
    if (!moveBackwards) d = std::min(d, pathLength - radius - pathPadding);
    setDistance(d);
    if (state == State::Moving) {
        orientToDistance(distance);
        handleMoved();
        didMoveLastFrame = true;
    }
}

void PathAgent::setPathWithDistance(const engine::VertexPath& p, float newDistance,
                                    const engine::PathCreator* owner) {
    // The kept look-up is found by distance alone, so without this an equal distance on the new
    // road would return the old road's point.
    step_.hasFront = false;
    const bool hadPath = path.has_value();
    path = p;
    pathLength = p.length();
    hasPathOwner_ = owner != nullptr;
    pathOwner_ = owner ? const_cast<engine::PathCreator*>(owner) : nullptr;
    // newDistance is used only when an earlier road is being replaced, and then as given, without
    // the cap that setPath applies.
    if (!hadPath) return;
    setDistance(newDistance);
    orientToDistance(distance);
    handleMoved();
    didMoveLastFrame = true;
}

void PathAgent::setDistance(float value) {
    if (engine::mathf::approximately(value, distance)) return;
    prevDistance = distance;
    distance = value;
}

void PathAgent::orientToDistance(float d) {
    if (!path) return;
    placeAt(d, pointAt(d));
}

void PathAgent::placeAt(float d, Vector3 pathPoint, const Quaternion* pathRotation) {
    engine::Transform& t = transform();
    Vector3 point = pathPoint;
    if (!engine::mathf::approximately(horizontalPathOffset, 0.0f))
        point = point + path->getNormalAtDistance(d, EndOfPathInstruction::Loop) * horizontalPathOffset;
    Quaternion rotation =
        (pathRotation ? *pathRotation : path->getRotationAtDistance(d, EndOfPathInstruction::Stop)) *
        kUpright;
    if (moveBackwards) rotation = rotation * kTurnAround;
    didInitializeOrientation = true;
    prevPosition = t.position();
    // tick turns an agent that looks at the next one, so writing the road's rotation here would
    // undo that turn.
    if (lookAtNextAgent && nextAgent) {
        t.setPosition(point);
        return;
    }
    if (smoothOrientation) {
        const Quaternion current = t.rotation();
        if (Quaternion::dot(current, rotation) >= 0.999999f)
            t.setRotation(rotation);
        else
            t.setRotation(
                Quaternion::rotateTowards(current, rotation, kSmoothTurnSpeed * engine::Time::deltaTime()));
        // Only half the gap is closed, so the agent eases towards the road. Its place then no
        // longer matches d, and the distance is taken again from where it stands.
        const Vector3 halfway = Vector3::lerp(t.position(), point, 0.5f);
        t.setPosition(halfway);
        setDistance(path->getClosestDistanceAlongPath(halfway));
        return;
    }
    writePose(t, point, rotation);
}

void PathAgent::writePose(engine::Transform& t, Vector3 point, Quaternion rotation) {
    // The local turn the transform keeps is a function of the world turn and the parent's turn alone:
    // when both and the local turn are still what the last write left, writing the turn again would
    // change nothing.
    const engine::Transform* parent = t.parent();
    const Quaternion parentTurn = parent ? parent->rotation() : Quaternion::identity();
    WrittenTurn& w = writtenTurn_;
    // Bits are compared instead of using a tolerance, so a skipped write does not lose even a tiny
    // turn. A turn set elsewhere, as by tick's lookAt, changes the local turn and makes the next
    // call write again.
    if (w.valid && w.hadParent == (parent != nullptr) && engine::sameBits(w.turn, rotation) &&
        engine::sameBits(w.parentTurn, parentTurn) && engine::sameBits(w.localTurn, t.localRotation())) {
        t.setPosition(point);
        return;
    }
    t.setPositionAndRotation(point, rotation);
    w = {true, parent != nullptr, rotation, parentTurn, t.localRotation()};
}

PathAgent::Tiles PathAgent::coveredTiles() const {
    Tiles tiles;
    if (!path) return tiles;
    // Cells are found by x and z alone: the path's own height serves.
    const IntVec2 own = ownCellAt(transform().position());
    // The front is asked for first, while the step's kept look-up may still hold it from canMove;
    // the back look-up then replaces it. Repeated cells are dropped: own (2, 3), back (2, 3) and
    // front (2, 4) leave two.
    const IntVec2 front = cellAtDistance(distance + radius, frontCursor_);
    const IntVec2 back = cellAtDistance(distance - radius, backCursor_);
    tiles.cells[tiles.count++] = own;
    if (back != own) tiles.cells[tiles.count++] = back;
    if (front != own && front != back) tiles.cells[tiles.count++] = front;
    return tiles;
}

std::vector<IntVec2> PathAgent::getOccupiedTiles() const {
    const Tiles tiles = coveredTiles();
    return {tiles.cells.begin(), tiles.cells.begin() + tiles.count};
}

void PathAgent::handleMoved() {
    if (state != State::Moving) return;
    const Tiles tiles = coveredTiles();
    // The order of the cells counts in this comparison. An agent whose list was emptied by
    // unregisterCell differs here and so registers again on its next move.
    const bool changed = !std::equal(tiles.cells.begin(), tiles.cells.begin() + tiles.count,
                                     occupiedCells.begin(), occupiedCells.end());
    if (changed) {
        // The old cells are left before the list is overwritten, since it is the agent's record of
        // where it is registered.
        unregisterFrom(occupiedCells);
        occupiedCells.assign(tiles.cells.begin(), tiles.cells.begin() + tiles.count);
        // Registering may collect a coin, whose handlers may read the agent's cells: walk the copy.
        for (int i = 0; i < tiles.count; ++i)
            registerCellComponent(tiles.cells[size_t(i)].x, tiles.cells[size_t(i)].y);
    }
    pathAgentMovedListeners.invoke(this, changed);
}

bool PathAgent::canMove(Vector3 oldPosition, Vector3 newPosition, float nextDistance) {
    if ((newPosition - oldPosition).sqrMagnitude() < 1e-10f) return true;
    const float end = pathLength - radius - pathPadding;
    // The approximate test lets an agent resting at the end pass despite rounding. Backwards
    // agents have no limit here.
    if (nextDistance > end && !engine::mathf::approximately(nextDistance, end) && !moveBackwards)
        return false;
    if (!path) return true;
    if (!(step_.active ? step_.hasGrid : board && board->grid)) return true;
    // The cells of getAgentsInSight(oldPosition, point one radius past nextDistance), without its list.
    return !isBlockedOnCells(ownCellAt(oldPosition), cellAtDistance(radius + nextDistance, frontCursor_),
                             oldPosition, newPosition);
}

bool PathAgent::isBlockedOnCells(IntVec2 first, IntVec2 second, Vector3 oldPosition,
                                 Vector3 newPosition) const {
    const RoadSortGrid* grid = step_.active ? step_.grid : board ? board->grid.get() : nullptr;
    if (!grid) return false;
    bool blocked = false;
    auto check = [&](IntVec2 cellCoord) {
        const Jam::Cell* cell = grid->getCell(cellCoord);
        if (!cell) return;
        cell->forEachComponent([&](Jam::CellComponent* component) {
            if (blocked) return;
            // Most occupants are plain agents: their exact type spares the cast its search.
            const PathAgent* other = typeid(*component) == typeid(PathAgent)
                                         ? static_cast<const PathAgent*>(component)
                                         : dynamic_cast<const PathAgent*>(component);
            if (!other || other == this || !other->isOperational()) return;
            const Vector3 at = other->transform().position();
            // A move is blocked only if it ends in overlap and also brings the two closer, so
            // agents that already overlap can part. With radii 0.5 and the other at x = 2, going
            // from 0.9 to 1.1 ends 0.9 apart, under 1.0 and closer than before: blocked. Going
            // from 1.5 to 1.3 ends 0.7 apart, up from 0.5: free.
            if (horizontalDistance(at, newPosition) < other->radius + radius &&
                Vector3::distance(newPosition, at) < Vector3::distance(oldPosition, at))
                blocked = true;
        });
    };
    check(first);
    if (!blocked && second != first) check(second);
    return blocked;
}

std::vector<PathAgent*> PathAgent::getAgentsInSight(Vector3 fromPosition, Vector3 toPosition) const {
    std::vector<PathAgent*> found;
    const RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    if (!grid) return found;
    const IntVec2 first = grid->getCellCoord(fromPosition);
    const IntVec2 second = grid->getCellCoord(toPosition);
    auto collect = [&](IntVec2 cellCoord) {
        const Jam::Cell* cell = grid->getCell(cellCoord);
        if (!cell) return;
        cell->forEachComponent([&](Jam::CellComponent* component) {
            auto* agent = dynamic_cast<PathAgent*>(component);
            if (!agent || agent == this || !agent->isOperational()) return;
            // An agent covering both cells is met twice but listed once.
            if (std::find(found.begin(), found.end(), agent) == found.end()) found.push_back(agent);
        });
    };
    collect(first);
    if (second != first) collect(second);
    return found;
}

bool PathAgent::isAgentOverlappingPoint(Vector3 point, float otherRadius) const {
    return horizontalDistance(transform().position(), point) < radius + otherRadius;
}

bool PathAgent::isAgentMovingInDirection(Vector3 direction, Vector3 newPosition) const {
    return Vector3::dot(direction, newPosition - transform().position()) >= 0.999f;
}

void PathAgent::setState(State newState) {
    if (state == State::Terminated) return;  // final
    state = newState;
    switch (newState) {
        case State::Spawning:
        case State::Swallowing:
            unregisterCell();
            break;
        case State::Terminated:
            unregisterCell();
            engine::destroy(&gameObject(), kDestroyDelayAfterTermination);
            break;
        default:
            break;
    }
}

engine::Task PathAgent::doSetStateAfterDelay(float delay, State next, bool direct) {
    co_await engine::waitSeconds(delay);
    // An agent that left the road meanwhile stays gone; a swallowed one still ends when asked to.
    if (state == State::Terminated || (state == State::Swallowing && next != State::Terminated)) co_return;
    // The direct way skips setState and with it the release of cells and the destruction, so it
    // suits states that need neither, such as Moving.
    if (direct)
        state = next;
    else
        setState(next);
}

void PathAgent::terminateAfterDelay(float delay) {
    startTask(doSetStateAfterDelay(delay, State::Terminated, false));
}

void PathAgent::moveAfterDelay(float delay) {
    startTask(doSetStateAfterDelay(delay, State::Moving, true));
}

void PathAgent::interactForDuration(float duration) {
    // Stopping the earlier timer restarts the wait: 2 seconds asked for at 0 and again at 1 end at
    // 3, not at 2.
    interactionTimer.stop();
    if (state == State::Terminated || state == State::Swallowing) return;
    state = State::Interacting;
    interactionTimer = startTask(doSetStateAfterDelay(duration, State::Moving, true));
}

void PathAgent::registerCellComponent(int x, int y) {
    RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    if (!grid) return;
    grid->registerCellComponent(x, y, this);
    if (canCollectCoins) tryCollectCoin(x, y);
}

void PathAgent::tryCollectCoin(int x, int y) {
    const RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    if (!grid) return;
    const Jam::Cell* cell = grid->getCell({x, y});
    if (!cell) return;
    // The first coin among the occupants; plain agents, most of them, spare the cast.
    BoardCollectible* coin = nullptr;
    cell->forEachComponent([&coin](Jam::CellComponent* component) {
        if (!coin && typeid(*component) != typeid(PathAgent))
            coin = dynamic_cast<BoardCollectible*>(component);
    });
    // Collecting waits until the walk is over, so that changes it makes to the cell cannot disturb
    // the loop over its components.
    if (coin) coin->collect(this);
}

void PathAgent::unregisterFrom(const std::vector<IntVec2>& cells) {
    RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    if (!grid) return;
    for (const IntVec2& cell : cells)
        grid->unregisterCellComponent(cell.x, cell.y, this);
}

void PathAgent::unregisterCell() {
    unregisterFrom(occupiedCells);
    occupiedCells = {};
}

bool PathAgent::isPastCell(IntVec2 cell) const {
    const RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    if (!path || !grid) return false;
    // Both distances run along the road, so a cell beside it is judged by the road point nearest
    // to the cell.
    return path->getClosestDistanceAlongPath(grid->getWorldCellPosition(cell, true, true)) < distance;
}

bool PathAgent::isAtTheEndOfPath() const {
    return engine::mathf::approximately(distance, pathLength - radius - pathPadding);
}

bool PathAgent::isBlockedByScreen() const {
    if (!path) return false;
    // On a long enough road, distance 3 and radius 0.5 test the point at 5. Unlike tick's test,
    // this one ignores the settings that allow leaving the screen.
    const Vector3 ahead = pointAt(std::min(distance + 0.5f + radius, pathLength) + 1.0f);
    return TransformUtils::isOffScreen(ahead) && !TransformUtils::isOffScreen(transform().position());
}

bool PathAgent::isOffBoard() const {
    if (!board) return false;
    // One covered cell outside is enough; an agent on no cells does not count as off the board.
    return std::any_of(occupiedCells.begin(), occupiedCells.end(),
                       [this](IntVec2 c) { return !board->isWithinBounds(c.x, c.y); });
}

PathAgent* PathAgent::getLeadingAgent() {
    PathAgent* leading = this;
    // The chain is acyclic as the spawner builds it; the bound keeps a hand-made cycle from hanging.
    for (int guard = 0; leading->nextAgent && guard < 100000; ++guard)
        leading = leading->nextAgent.get();
    return leading;
}

std::vector<PathAgent*>& PathAgent::getAllAgentsAhead(std::vector<PathAgent*>& outList) const {
    // Appends from the nearest agent to the farthest, without this one, and leaves earlier entries
    // of outList in place.
    const PathAgent* current = this;
    for (int guard = 0; current->nextAgent && guard < 100000; ++guard) {
        current = current->nextAgent.get();
        outList.push_back(const_cast<PathAgent*>(current));
    }
    return outList;
}

void PathAgent::onDestroy() {
    // Other agents reach this one through the cells, so it must leave them before it is gone.
    unregisterFrom(occupiedCells);
    occupiedCells.clear();
    LevelStartAwareBehavior::onDestroy();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathAgent)
