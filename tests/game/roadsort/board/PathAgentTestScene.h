// The drawable-road test level with helpers for agents: straight vertex paths through cell centres, agents
// placed at a distance, spawners over a list of cells, and a visualizer that gives every spawned agent a
// plain visual (seats optional).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/bezier/vertex_path.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/support/service_stand_ins.h"

// A visual with a number of seats and a list of the visuals seated in it.
class SeatedTestVisual : public RoadSort::PathAgentVisual {
  public:
    int seats = 0;
    std::vector<RoadSort::PathAgentVisual*> seated;
    int getPickupCapacity() const override { return seats; }
    std::vector<RoadSort::PathAgentVisual*> getPickedUpVisuals() const override { return seated; }
    void pickUp(RoadSort::PathAgentVisual* passenger) override { seated.push_back(passenger); }
    int drops = 0;
    float dropInterval = 0.0f;
    void removePickedUpPedestrians(float delayBetweenDrops) override {
        ++drops;
        dropInterval = delayBetweenDrops;
    }
};

// Gives every agent its spawner spawns a visual, `seats` seats each.
class TestAgentVisualizer : public RoadSort::PathAgentVisualizer {
  public:
    int seats = 0;
    void watch(RoadSort::PathAgentSpawner* spawner) {
        spawner->agentVisualizer = this;
        spawner->spawnListeners.connect([this](RoadSort::PathAgent* agent) { addAgent(agent); }, this);
    }
    void addAgent(RoadSort::PathAgent* agent) override {
        auto* visual = engine::GameObject::create("Visual", &transform())->addComponent<SeatedTestVisual>();
        visual->seats = seats;
        visual->setAgent(agent);
        visual->setVisualizer(this);
        agents.emplace_back(visual);
    }
};

class PathAgentTestScene : public DrawableRoadTestScene {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    PathAgentTestScene() { testsupport::resetServiceStandIns(); }

    // Straight through the centres of two cells, `extra` units further past the second.
    engine::VertexPath straightPath(IntVec2 from, IntVec2 to, float extra = 0.0f) const {
        const engine::Vector3 a = centre(from);
        engine::Vector3 b = centre(to);
        b = b + (b - a).normalized() * extra;
        return engine::VertexPath(engine::BezierPath({a, b}), 0.0f, 0.0f);
    }
    engine::VertexPath pathThrough(std::vector<engine::Vector3> points) const {
        return engine::VertexPath(engine::BezierPath(points), 0.0f, 0.0f);
    }

    // A Moving agent on the path at `at`, registered on its cells.
    RoadSort::PathAgent* agentAt(const engine::VertexPath& path, float at, float radius = 0.5f) {
        auto* agent =
            engine::GameObject::create("Agent", &level->transform())->addComponent<RoadSort::PathAgent>();
        agent->board = board;
        agent->radius = radius;
        agent->setPath(path);
        agent->state = RoadSort::PathAgent::State::Moving;
        place(agent, at);
        return agent;
    }
    static void place(RoadSort::PathAgent* agent, float at) {
        agent->setDistance(at);
        agent->orientToDistance(at);
        agent->handleMoved();
    }
    static void ticks(RoadSort::PathAgent* agent, int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            agent->tick(dt);
    }

    template <class Spawner = RoadSort::PathAgentSpawner>
    Spawner* spawnerOn(std::vector<IntVec2> cells, float radius = 0.5f) {
        auto* spawner = engine::GameObject::create("Spawner", &level->transform())->addComponent<Spawner>();
        spawner->board = board;
        spawner->cells = std::move(cells);
        spawner->agentRadius = radius;
        return spawner;
    }
    static std::vector<IntVec2> row(int y, int fromX, int toX) {
        std::vector<IntVec2> cells;
        for (int x = fromX; x <= toX; ++x)
            cells.push_back({x, y});
        return cells;
    }
    bool cellHolds(IntVec2 cell, const RoadSort::PathAgent* agent) const {
        const Jam::Cell* c = grid->getCell(cell);
        return c && c->contains(agent);
    }
};
