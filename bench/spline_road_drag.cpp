// One drag step of a 30-point spline road while 4 queues of 20 cars drive: the dragged point moves, the
// road is built anew (a new Bézier path and both bands) and its queue told to follow, then every queue
// steps one frame (the dragged road's queue fetches the new path). Against the bare rebuild of the two
// bands from a prebuilt vertex path. Prints the step's time, its ratio to the bare rebuild and whether it
// stays under the aim of 1 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/pathscene/path_creator.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "game/roadsort/levels/splineroad/PathQueue.h"
#include "game/roadsort/levels/splineroad/SplineRoad.h"
#include "game/roadsort/levels/splineroad/SplineRoadPrefRefs.h"
#include "median_cpu_reporter.h"

namespace {

using engine::Vector3;

constexpr int kPoints = 30;
constexpr int kQueues = 4;
constexpr int kCarsPerQueue = 20;
constexpr float kFrame = 1.0f / 60.0f;

// The road of one spline road, as its drawer keeps it.
class RoadProvider : public SplineRoad::PathProvider {
    PP_TYPE_INLINE(RoadProvider, SplineRoad::PathProvider)
  public:
    engine::Handle<SplineRoad::Road> road;
    std::optional<engine::VertexPath> getVertexPath() override {
        if (!road || !road->bezierPath) return std::nullopt;
        return road->bezierPath->path();
    }
};

class BenchCar : public SplineRoad::PathQueued {
    PP_TYPE_INLINE(BenchCar, SplineRoad::PathQueued)
  public:
    float getRadius() override { return 0.4f; }
    void setMoving(bool) override {}
};

class BenchQueue : public SplineRoad::PathQueue {
    PP_TYPE_INLINE(BenchQueue, SplineRoad::PathQueue)
  public:
    SplineRoad::PathQueued* instantiateQueueObject() override {
        return engine::GameObject::create("Car", &transform())->addComponent<BenchCar>();
    }
};

struct Scene {
    engine::Engine engine;
    std::vector<SplineRoad::Road*> roads;
    std::vector<BenchQueue*> queues;
    Vector3 dragged;

    Scene() {
        auto* refs = engine::GameObject::create("Refs")->addComponent<SplineRoad::SplineRoadPrefRefs>();
        refs->roadInnerMaterial = engine::Material::create("Standard", "Inner");
        refs->roadOuterMaterial = engine::Material::create("Standard", "Outer");
        refs->roadUnderMaterial = engine::Material::create("Standard", "Under");
        for (int q = 0; q < kQueues; ++q) {
            engine::GameObject* object = engine::GameObject::create("Road " + std::to_string(q));
            auto* road = object->addComponent<SplineRoad::Road>();
            for (int i = 0; i < kPoints; ++i) {
                auto* point = engine::GameObject::create("PathPoint", &object->transform())
                                  ->addComponent<SplineRoad::SplinePathPoint>();
                point->transform().setPosition(
                    {float(q) * 3.0f + std::sin(float(i) * 0.5f), 0, float(i) * 1.5f});
                road->waypoints.emplace_back(point);
            }
            road->createRoad();
            auto* provider = object->addComponent<RoadProvider>();
            provider->road = road;
            auto* queue = object->addComponent<BenchQueue>();
            queue->pathProvider = provider;
            queue->speed = 2.0f;
            queue->refreshPath();
            // 20 cars 1 apart from the start on.
            for (int c = kCarsPerQueue - 1; c >= 0; --c) {
                auto* car = queue->instantiateQueueObject();
                car->spawner = queue;
                queue->queue.push_back({car, 0.85f + float(c) * 1.0f, true, false});
            }
            queue->tick(kFrame);
            roads.push_back(road);
            queues.push_back(queue);
        }
        dragged = roads[0]->waypoints[kPoints / 2]->transform().position();
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void dragStep(benchmark::State& state) {
    Scene& s = scene();
    float side = 1.0f;
    for (auto _ : state) {
        side = -side;
        s.roads[0]->waypoints[kPoints / 2]->transform().setPosition(s.dragged + Vector3{side * 0.5f, 0, 0});
        s.roads[0]->createRoad();
        s.queues[0]->refreshPath();
        for (BenchQueue* queue : s.queues)
            queue->tick(kFrame);
        benchmark::DoNotOptimize(s.queues[0]->queue.data());
    }
    state.counters["cars"] = double(kQueues * kCarsPerQueue);
}

// The two bands of the same road rebuilt from its prebuilt vertex path, nothing else.
void bareBands(benchmark::State& state) {
    Scene& s = scene();
    RoadMeshCreator* inner = s.roads[1]->innerBand();
    RoadMeshCreator* outer = s.roads[1]->outerBand();
    for (auto _ : state) {
        inner->createRoadMesh();
        outer->createRoadMesh();
        benchmark::DoNotOptimize(outer->mesh.get());
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("spline/dragStep", dragStep);
    benchmark::RegisterBenchmark("spline/bareBands", bareBands);
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double step = reporter.nanoseconds["spline/dragStep"];
    const double bare = reporter.nanoseconds["spline/bareBands"];
    if (step > 0 && bare > 0)
        std::printf("\ndrag step %.3f ms (aim: under 1 ms: %s), drag step / bare band rebuild %.2fx\n",
                    step / 1e6, step < 1e6 ? "met" : "missed", step / bare);
    benchmark::Shutdown();
    return 0;
}
