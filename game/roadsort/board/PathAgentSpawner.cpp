/*
 * Runs one road's traffic through coroutines and event callbacks that share the agent list, the
 * current curve and the spawn counters. Set-up builds the curve first, because capacity reads its
 * length and agents are placed on it, and starts the monitor loop last. Redrawn roads arrive
 * through the group's listener and go through setPaths, which replaces the curve before giving it
 * to the agents. Moves come back through handlePathAgentMoved, which feeds the swallowers and then
 * the outside listeners. The car variant changes the radius and the way an agent appears.
 */
#include "game/roadsort/board/PathAgentSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/bezier/bezier_path.h"
#include "engine/math/mathf.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/BoardPathUtils.h"
#include "game/roadsort/board/PathAgentInteraction.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

// Leaves out what is produced at run time: the level, the curve, the agent list and the counters.
// CarSpawner and PedestrianSpawner overwrite agentRadius in their initialize, and
// PedestrianSpawner also maxConcurrentAgents, so values given here for those fields do not last
// there.
void PathAgentSpawner::describe(engine::TypeBuilder<PathAgentSpawner>& t) {
    t.field("board", &PathAgentSpawner::board)
        .field("cells", &PathAgentSpawner::cells)
        .field("pivot", &PathAgentSpawner::pivot)
        .field("group", &PathAgentSpawner::group)
        .field("agentRadius", &PathAgentSpawner::agentRadius)
        .field("swallower", &PathAgentSpawner::swallower)
        .field("backwardSwallower", &PathAgentSpawner::backwardSwallower)
        .field("pathPadding", &PathAgentSpawner::pathPadding)
        .field("agentVisualizer", &PathAgentSpawner::agentVisualizer)
        .field("maxAgents", &PathAgentSpawner::maxAgents)
        .field("maxConcurrentAgents", &PathAgentSpawner::maxConcurrentAgents)
        .field("maxConcurrentAgentsAtInitialization", &PathAgentSpawner::maxConcurrentAgentsAtInitialization)
        .field("moveAgentsForwardImmediatelyAtInitialization",
               &PathAgentSpawner::moveAgentsForwardImmediatelyAtInitialization)
        .field("spawnDelayWhenMaxAgentsSpawned", &PathAgentSpawner::spawnDelayWhenMaxAgentsSpawned)
        .field("horizontalPathOffset", &PathAgentSpawner::horizontalPathOffset)
        .field("moreCurvedPath", &PathAgentSpawner::moreCurvedPath)
        .field("allowSpawningOffScreen", &PathAgentSpawner::allowSpawningOffScreen)
        .field("allowMovingOffScreenWhenPathConnected",
               &PathAgentSpawner::allowMovingOffScreenWhenPathConnected)
        .field("pathGoal", &PathAgentSpawner::pathGoal)
        .field("minSpawnDelay", &PathAgentSpawner::minSpawnDelay)
        .field("maxSpawnDelay", &PathAgentSpawner::maxSpawnDelay);
}

void PathAgentSpawner::initialize() {
    level = getComponentInParent<BoardLevel>(true);
    startTask(doSetUp());
    PathAgentGoalManager* goals = board ? board->goalManager.get() : nullptr;
    if (pathGoal && goals) {
        // The callback holds a handle instead of this, so a completion reported after the spawner
        // is gone does nothing.
        engine::Handle<PathAgentSpawner> self(this);
        goals->addGoal(pathGoal.get(), [self](bool completed) {
            if (PathAgentSpawner* spawner = self.get()) spawner->handlePathGoalComplete(completed);
        });
    }
}

// A road without a group counts as connected: it gets no padding and its agents may be swallowed.
bool PathAgentSpawner::isGroupConnected() const {
    const DrawablePathGroup* watched = group.get();
    return !watched || watched->areAllConnected();
}

void PathAgentSpawner::monitorPath(DrawablePathGroup* watched) {
    if (!watched) return;
    const std::vector<PathWithPivot> paths = watched->getConnectedPathWithPivot();
    if (shouldAvoidMovingAgents(paths)) return;
    // An empty chain means "no change": the road keeps its curve.
    if (!paths.empty() && !paths.front().cells.empty()) setPaths(paths.front().cells, paths.front().pivot);
    group = watched;
    // Dropping the previous subscription first keeps a single listener when the watched road is
    // set again or changed.
    groupConnection_.disconnect();
    groupConnection_ = watched->pathStateListeners.connect(
        [this](const std::vector<PathState>&, const std::vector<PathState>&) { handlePathStateChanged(); },
        this);
}

void PathAgentSpawner::handlePathStateChanged() {
    const DrawablePathGroup* watched = group.get();
    if (!watched) return;
    const std::vector<PathWithPivot> paths = watched->getConnectedPathWithPivot();
    if (shouldAvoidMovingAgents(paths)) return;
    if (!paths.empty() && !paths.front().cells.empty()) setPaths(paths.front().cells, paths.front().pivot);
}

bool PathAgentSpawner::shouldAvoidMovingAgents(const std::vector<PathWithPivot>& paths) const {
    const FeatureFlags* flags = FeatureFlags::Instance();
    if (!flags || !flags->avoidMovingCarsUntilConnected.enabled()) return false;
    if (!group || !pathGoal || pathGoal->isGoalComplete() || cells.empty()) return false;
    // With the flag on and the goal still open, only a growing road is held back: going from 8
    // cells to 10 can return true, while 8 to 5, or 8 to another 8, returns false and the agents
    // follow at once.
    if (paths.empty() || cells.size() >= paths.front().cells.size()) return false;
    return !(level && level->isBonusLevel());
}

void PathAgentSpawner::setPaths(std::vector<IntVec2> newCells, engine::Vector2 newPivot) {
    cells = std::move(newCells);
    pivot = newPivot;
    // Must come before the loop, which hands the agents the new curve. If the cells give too few
    // points, the previous path stays and is handed out again.
    recreateBezierPath();
    if (!path) return;
    const float padding = isGroupConnected() ? 0.0f : pathPadding;
    for (PathAgent* agent : getAgents()) {
        agent->pathPadding = padding;
        agent->setPath(*path, bezierPath.get());
    }
}

std::vector<engine::Vector3> PathAgentSpawner::curvePoints() const {
    const RoadSortBoard* b = board.get();
    if (!b || !b->grid || cells.empty()) return {};
    // A single cell has no neighbour to take a direction from, so its points are made here. Three
    // of them, the last repeated, pass the two-point minimum in recreateBezierPath.
    if (cells.size() == 1) {
        const engine::Vector3 centre = b->grid->getWorldCellPosition(cells.front(), true, true);
        const engine::Vector3 beside = centre + engine::Vector3{kSingleCellRoadLength, 0.0f, 0.0f};
        return {centre, beside, beside};
    }
    return PathUtils::getPathPoints(*b, cells, true, engine::Vector2{}, pivot, true, true, moreCurvedPath);
}

namespace {

// Exactly equal, coordinate by coordinate (Vector3's == allows a tolerance).
bool samePoints(const std::vector<engine::Vector3>& a, const std::vector<engine::Vector3>& b) {
    // Passing both ends of both lists makes lists of different length unequal instead of reading
    // past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](engine::Vector3 p, engine::Vector3 q) {
        return p.x == q.x && p.y == q.y && p.z == q.z;
    });
}

}  // namespace

void PathAgentSpawner::recreateBezierPath() {
    const std::vector<engine::Vector3> points = curvePoints();
    // The curve needs two points; without them the road keeps the curve it has.
    if (points.size() < 2) return;
    // The same points on an unmoved, unedited curve would build the very same curve again (the set-up
    // after a board's generation asks for one): keep it.
    if (const engine::PathCreator* current = bezierPath.get();
        current && path && current->transform().version() == curveTransformVersion_ &&
        current->bezierPath().version() == curveBezierVersion_ && samePoints(points, curveBuiltFrom_))
        return;
    if (bezierPath) engine::destroy(&bezierPath->gameObject());
    engine::GameObject* object = PrefabUtils::newGameObject(&transform(), "Path");
    auto* creator = object->addComponent<engine::PathCreator>();
    creator->setBezierPath(engine::BezierPath(points, false, engine::PathSpace::xyz));
    creator->initializeEditorData();
    creator->setVertexPathAccuracy(0.0f, 0.0f);
    bezierPath = creator;
    path = creator->path();
    // Recorded only after the creator is fully set up; versions read earlier could be outdated by
    // the set-up's own edits, and an unchanged road would then be rebuilt.
    curveBuiltFrom_ = points;
    curveTransformVersion_ = creator->transform().version();
    curveBezierVersion_ = creator->bezierPath().version();
}

int PathAgentSpawner::capacity(int limit) const {
    // Agents without size leave the road's room unbounded: the limit alone counts.
    if (agentRadius <= 0.0f) return limit;
    const float cellSize = board && board->grid ? board->grid->totalCellSize() : 0.0f;
    // The length counts as at least one cell, so the short stub of a one-cell road still has a
    // whole cell's room.
    const float length = std::max(path ? path->length() : 0.0f, cellSize);
    // For length 11 and padding 0.5, radius 0.95 gives 10.5 / 1.9, so 5 agents; radius 0.25 gives
    // 21, which a limit of 10 cuts to 10. A road shorter than its padding gives a negative number,
    // with which set-up and monitor spawn nothing.
    const float fitting = std::floor((length - pathPadding) / (2.0f * agentRadius));
    return std::min(int(fitting), limit);
}

// Returns a separate list in stored order without destroyed agents, so callers such as monitorStep
// can remove agents while they loop over it.
std::vector<PathAgent*> PathAgentSpawner::getAgents() const {
    std::vector<PathAgent*> list;
    list.reserve(agents.size());
    for (const auto& handle : agents)
        if (PathAgent* agent = handle.get()) list.push_back(agent);
    return list;
}

bool PathAgentSpawner::hasAgent(const PathAgent* agent) const {
    return agent &&
           std::any_of(agents.begin(), agents.end(), [agent](const auto& h) { return h.get() == agent; });
}

// Checks no limit itself: doSetUp and monitorStep do that before calling, while generate() spawns
// regardless. Listeners run before handleAgentSpawned, so they get an agent that is already on the
// road and in the chain but whose spawn state and entrance animation are still to be set.
PathAgent* PathAgentSpawner::spawnAgent() {
    ++totalSpawnedAgents;
    engine::Transform* parent = level ? &level->transform() : nullptr;
    auto* agent = PrefabUtils::newGameObjectWithComponent<PathAgent>(parent, "Agent");
    agent->allowMovingOffScreen = allowSpawningOffScreen;
    agent->allowMovingOffScreenWhenPathConnected = allowMovingOffScreenWhenPathConnected;
    agent->horizontalPathOffset = horizontalPathOffset.randomValue();
    initializeSpawnedAgent(agent);
    spawnListeners.invoke(agent);
    handleAgentSpawned(agent);
    return agent;
}

void PathAgentSpawner::handleAgentSpawned(PathAgent* agent) {
    agent->state = PathAgent::State::Moving;
    PathAgentVisual* visual = agentVisualizer ? agentVisualizer->getVisualizedAgent(agent) : nullptr;
    if (!visual) return;
    engine::Transform& t = visual->transform();
    // Read before the scale is zeroed; read afterwards, the tween would end at zero and the agent
    // would never grow.
    const engine::Vector3 own = t.localScale();
    t.setLocalScale(engine::Vector3{});
    engine::tween::scale(&t, own, kSpawnGrowDuration).setEase(engine::Ease::OutSine);
}

void PathAgentSpawner::initializeSpawnedAgent(PathAgent* agent) {
    agent->board = board;
    agent->radius = agentRadius;
    agent->pathPadding = isGroupConnected() ? 0.0f : pathPadding;
    agent->group = group;
    if (path) agent->setPath(*path, bezierPath.get());
    addAgent(agent);
}

// The agent takes up room on this road but does not raise totalSpawnedAgents, so it does not use
// up maxAgents. Its goal flag is reset because it was set for the road it comes from.
void PathAgentSpawner::forwardAgent(PathAgent* agent) {
    if (!agent) return;
    initializeSpawnedAgent(agent);
    agent->isPathGoalComplete = false;
}

void PathAgentSpawner::addAgent(PathAgent* agent) {
    if (!agent) return;
    // Appending keeps the list oldest first, the order refreshAgentChain reads as front to back.
    // Duplicates are not checked.
    agents.emplace_back(agent);
    engine::Connection connection = agent->pathAgentMovedListeners.connect(
        [this](PathAgent* moved, bool didOccupyNewCells) { handlePathAgentMoved(moved, didOccupyNewCells); },
        this);
    // The connection is stored with its agent so that removeAgent can end it; otherwise this road
    // would go on reacting to an agent it no longer holds.
    movedConnections_.emplace_back(agent, connection);
    refreshAgentChain();
}

void PathAgentSpawner::removeAgent(PathAgent* agent) {
    const auto it =
        std::find_if(agents.begin(), agents.end(), [agent](const auto& h) { return h.get() == agent; });
    if (it != agents.end()) agents.erase(it);
    for (auto c = movedConnections_.begin(); c != movedConnections_.end();) {
        // Entries whose agent has been destroyed are cleared out in the same pass.
        if (c->first.get() == agent || !c->first) {
            c->second.disconnect();
            c = movedConnections_.erase(c);
        } else {
            ++c;
        }
    }
    refreshAgentChain();
}

// Rebuilds every link from list order. For A, B, C, agent B gets A as next and C as prev, A has no
// next and C no prev. It has to run after each change to the list made by adding or removing an
// agent.
void PathAgentSpawner::refreshAgentChain() {
    std::vector<PathAgent*> list = getAgents();
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->nextAgent = i > 0 ? list[i - 1] : nullptr;
        list[i]->prevAgent = i + 1 < list.size() ? list[i + 1] : nullptr;
    }
}

void PathAgentSpawner::handlePathAgentMoved(PathAgent* agent, bool didOccupyNewCells) {
    const float length = path ? path->length() : 0.0f;
    if (swallower && agent->state == PathAgent::State::Moving && !agent->moveBackwards) {
        // With length 10, radius 0.25 and no padding, an agent arrives at distance 9.74, when its
        // front is within the tolerance of the end. On an unconnected road it is never swallowed,
        // however far it gets, and hasAgent turns away one already removed from this road.
        if (agent->distance >= length - agent->radius - agent->pathPadding - kSwallowTolerance &&
            isGroupConnected() && hasAgent(agent)) {
            swallower->swallow(agent);
            // Only a forward swallow allows the batch pause and the short-road delay in
            // monitorStep, so the first filling of the road is not slowed by them.
            allowDelaySpawning = true;
        }
    } else if (backwardSwallower && agent->moveBackwards && agent->distance <= kSwallowTolerance &&
               isGroupConnected() && hasAgent(agent)) {
        backwardSwallower->swallow(agent);
    }
    // Runs after a possible swallow, so listeners may receive an agent that has already been
    // handed over.
    pathAgentMovedListeners.invoke(agent, didOccupyNewCells);
}

void PathAgentSpawner::handlePathGoalComplete(bool completed) {
    for (PathAgent* agent : getAgents())
        agent->isPathGoalComplete = completed;
}

// Each call starts another endless loop, and a second one would run monitorStep twice a frame.
// doSetUp makes the one call the road needs.
void PathAgentSpawner::monitorAgents() {
    startTask(doMonitorAgents());
}

engine::Task PathAgentSpawner::doSetUp() {
    co_await engine::nextFrame();
    recreateBezierPath();
    if ((board && board->isActive()) || allowSpawningOffScreen) {
        const int count = capacity(maxConcurrentAgentsAtInitialization);
        for (int i = 0; i < count; ++i)
            spawnAgent();
    }
    if (moveAgentsForwardImmediatelyAtInitialization) {
        // Simulates driving in steps of 0.1 until nobody moves, oldest agent first in each pass.
        // The cap of 1000 passes, 100 simulated seconds, ends the loop when some agent never comes
        // to rest.
        for (int pass = 0; pass < kMaxPackingPasses; ++pass) {
            bool anyMoving = false;
            for (PathAgent* agent : getAgents()) {
                agent->tick(kPackingStep);
                anyMoving = anyMoving || agent->moving;
            }
            if (!anyMoving) break;
        }
    }
    monitorAgents();
}

engine::Task PathAgentSpawner::doMonitorAgents() {
    while (true) {
        // Every branch of this loop must await before it continues; one that did not would spin
        // forever and block the frame.
        if (!isActiveAndEnabled()) {
            co_await engine::nextFrame();
            continue;
        }
        if (!(board && board->isActive()) && !allowSpawningOffScreen) {
            co_await engine::waitSeconds(1.0f);
            co_await engine::nextFrame();
            continue;
        }
        monitorStep();
        co_await engine::nextFrame();
    }
}

void PathAgentSpawner::monitorStep() {
    for (PathAgent* agent : getAgents())
        if (agent->isTerminated()) removeAgent(agent);
    // Handles of destroyed agents read as none; drop them too.
    std::erase_if(agents, [](const auto& h) { return !h; });

    // Agents still waiting out a delay already take a place: with room for 10, 9 on the road and 1
    // pending order no more.
    if (int(agents.size()) + agentsPendingSpawning >= capacity(maxConcurrentAgents)) return;
    // A maxAgents of zero or less means no total limit.
    if (maxAgents > 0 && totalSpawnedAgents + agentsPendingSpawning >= maxAgents) return;
    // The agent nearest the entrance must have driven a full diameter, 0.5 for radius 0.25, or the
    // new one would overlap it. An empty road has no such agent and passes.
    if (const PathAgent* earliest = getEarliestAgent(); earliest && earliest->distance < 2.0f * agentRadius)
        return;

    float extra = 0.0f;
    const bool boardCompleted = board && board->isCompleted();
    // Adds a pause after each full batch: with maxConcurrentAgents 10, at 10, 20 and 30 spawned.
    // The check for more than zero also keeps the remainder from dividing by zero.
    if (totalSpawnedAgents > 0 && maxConcurrentAgents > 0 && totalSpawnedAgents % maxConcurrentAgents == 0 &&
        !boardCompleted && allowDelaySpawning)
        extra = spawnDelayWhenMaxAgentsSpawned.randomValue();
    float lower = minSpawnDelay;
    const float length = path ? path->length() : 0.0f;
    // The missing length is taken as seconds. With a minimum of 0 and a maximum of 5, length 5
    // gives a delay of 2, while length 1 gives 6, which the upper bound cuts to 5.
    if (length < kShortRoadLength && totalSpawnedAgents > 0 && allowDelaySpawning)
        lower = std::max(minSpawnDelay, kShortRoadLength - length);
    // A nonzero minimum wins over a smaller maximum: minimum 3 and maximum 2 give an upper bound
    // of 3.
    const float upper = engine::mathf::approximately(minSpawnDelay, 0.0f)
                            ? maxSpawnDelay
                            : std::max(maxSpawnDelay, minSpawnDelay);
    const float delay = std::min(upper, std::max(lower, extra));
    if (engine::mathf::approximately(delay, 0.0f)) {
        spawnAgent();
        return;
    }
    // One swallow allows one delayed spawn; later spawns fall back to minSpawnDelay until the next
    // swallow.
    allowDelaySpawning = false;
    startTask(doSpawnAfterDelay(delay));
}

engine::Task PathAgentSpawner::doSpawnAfterDelay(float delay) {
    ++agentsPendingSpawning;
    co_await engine::waitSeconds(delay);
    // Nothing suspends between this and the spawn, so the monitor never sees the place as free in
    // between.
    --agentsPendingSpawning;
    spawnAgent();
}

PathAgent* PathAgentSpawner::getClosestAgent(engine::Vector3 worldPosition) const {
    PathAgent* best = nullptr;
    float bestDistance = 0.0f;
    for (PathAgent* agent : getAgents()) {
        const float d = engine::Vector3::distance(agent->transform().position(), worldPosition);
        // The first agent is taken whatever its distance, and on a tie the earlier one stays. With
        // no agents the result is null.
        if (!best || d < bestDistance) {
            best = agent;
            bestDistance = d;
        }
    }
    return best;
}

PathAgent* PathAgentSpawner::getEarliestAgent() const {
    PathAgent* best = nullptr;
    for (PathAgent* agent : getAgents())
        if (!best || agent->distance < best->distance) best = agent;
    return best;
}

// Compares distance along the path only and does not look at what kind of agent it is.
PathAgent* PathAgentSpawner::getFurthestPedestrian() const {
    PathAgent* best = nullptr;
    for (PathAgent* agent : getAgents())
        if (!best || agent->distance > best->distance) best = agent;
    return best;
}

void PathAgentSpawner::onDestroy() {
    if (bezierPath) engine::destroy(&bezierPath->gameObject());
    // Agents are parented to the level, not to this object, so they would not go away with it and
    // are ended here.
    for (PathAgent* agent : getAgents())
        agent->terminate();
    agents.clear();
    for (auto& entry : movedConnections_)
        entry.second.disconnect();
    movedConnections_.clear();
    groupConnection_.disconnect();
    LevelStartAwareBehavior::onDestroy();
}

void CarSpawner::initialize() {
    agentRadius = kCarRadius;
    PathAgentSpawner::initialize();
    const float bodyRadius = agentVisualizer ? agentVisualizer->getAgentRadiusOverride() : 0.0f;
    // The base initialize only starts doSetUp, which waits a frame before it reads agentRadius, so
    // the visual's radius still counts for the first capacity check and the start agents. An
    // override of about zero keeps kCarRadius.
    if (!engine::mathf::approximately(bodyRadius, 0.0f)) agentRadius = bodyRadius;
}

void CarSpawner::handleAgentSpawned(PathAgent* agent) {
    PathAgentVisual* visual = agentVisualizer ? agentVisualizer->getVisualizedAgent(agent) : nullptr;
    const bool startsOnBoard =
        board && !cells.empty() && board->isWithinBounds(cells.front().x, cells.front().y);
    if (!startsOnBoard) {
        PathAgentSpawner::handleAgentSpawned(agent);
    } else if (visual) {
        // The car rises out of a tunnel at the road's start, nose up, then levels out.
        agent->setState(PathAgent::State::Spawning);
        // The 0.75 seconds are the 0.5 of rising plus the 0.25 of levelling out, so the car starts
        // driving once it is level. Change the three durations together.
        agent->moveAfterDelay(kMoveAfterSpawnDelay);
        engine::Transform& body = agent->transform();
        const engine::Vector3 angles = body.localEulerAngles();
        body.setLocalEulerAngles({-90.0f, angles.y, angles.z});
        engine::Transform& shown = visual->transform();
        // The height is kept before the visual is lowered, as the target of the rise: a visual at
        // 1 starts at -1 and climbs back to 1.
        const float height = shown.position().y;
        engine::Vector3 below = shown.position();
        below.y = height - kTunnelDepth;
        shown.setPosition(below);
        engine::tween::moveY(&shown, height, kRiseDuration);
        engine::tween::localRotate(&body, angles, kTurnBackDuration).setDelay(kRiseDuration);
    }
    // Registered for both ways of appearing, and also without a visual, in which case getCapacity
    // gives 0.
    auto pickup = std::make_shared<PathAgentPickupInteraction>();
    pickup->maxCapacity = kPickupCapacity;
    pickup->car = visual;
    agent->registerInteraction(pickup);
}

}  // namespace RoadSort

// Each class declared with PP_TYPE_NAMED in the header has its matching line here.
PP_TYPE_IMPL(RoadSort::PathAgentSpawner)
PP_TYPE_IMPL(RoadSort::CarSpawner)
PP_TYPE_IMPL(RoadSort::PedestrianSpawner)
PP_TYPE_IMPL(RoadSort::PathAgentManager)
