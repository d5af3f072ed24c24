// One drag step of the character puzzles: 1 to 4 characters with 2 to 5 IK guide points each (body, hands,
// feet). In a step every character gets one touch move on one of its guide points, in turn: the guide
// point holds the candidate in bounds (the boundary sphere and up to three obstacle rays towards a wall on
// the "Obstacle" layer), writes its effector, solves the rig, pulls the point back within reach and solves
// again; at the end of the frame each character's IK progress provider averages its records and every
// guide point reads its progress. The bare loop does the same two solves per move on the same rigs with
// the effector written straight from a plain position (the second solve, as in the drag, only when the
// point ended beyond reach of its bone). Aim: the guide-point work adds at most 50 % to the
// bare solves. Ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_bone.h"
#include "best_time.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/task/task.h"
#include "game/core/GameLayers.h"
#include "game/guidepoints/ProgressProviderContainer.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/guidepoints/ik/IKProgressProvider.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;

constexpr FullBodyBipedEffector kGuided[] = {
    FullBodyBipedEffector::Body, FullBodyBipedEffector::LeftHand, FullBodyBipedEffector::RightHand,
    FullBodyBipedEffector::LeftFoot, FullBodyBipedEffector::RightFoot};

// A biped on its own touch plane with a wall beside it, a target pose, a provider and its guide points.
struct Character {
    engine::FullBodyIK* ik = nullptr;
    std::vector<IKGuidePoint*> points;
    IKProgressProvider* provider = nullptr;
    int next = 0;

    Character(float x, int guidePoints) {
        auto* puzzle = engine::GameObject::create("Puzzle");
        auto* root = engine::GameObject::create("Character", &puzzle->transform());
        engine::BipedReferences r;
        r.root = &root->transform();
        engine::Transform* pelvis = bone("Pelvis", r.root.get(), {x, 1, 0});
        engine::Transform* chest = bone("Chest", pelvis, {x, 1.35f, 0});
        r.pelvis = pelvis;
        r.spine = {chest};
        r.leftUpperArm = bone("LUA", chest, {x + 0.3f, 1.6f, 0});
        r.leftForearm = bone("LFA", r.leftUpperArm.get(), {x + 0.34f, 1.27f, 0});
        r.leftHand = bone("LH", r.leftForearm.get(), {x + 0.3f, 0.95f, 0});
        r.rightUpperArm = bone("RUA", chest, {x - 0.3f, 1.6f, 0});
        r.rightForearm = bone("RFA", r.rightUpperArm.get(), {x - 0.34f, 1.27f, 0});
        r.rightHand = bone("RH", r.rightForearm.get(), {x - 0.3f, 0.95f, 0});
        r.leftThigh = bone("LT", pelvis, {x + 0.15f, 0.95f, 0});
        r.leftCalf = bone("LC", r.leftThigh.get(), {x + 0.18f, 0.5f, 0});
        r.leftFoot = bone("LF", r.leftCalf.get(), {x + 0.15f, 0.05f, 0});
        r.rightThigh = bone("RT", pelvis, {x - 0.15f, 0.95f, 0});
        r.rightCalf = bone("RC", r.rightThigh.get(), {x - 0.18f, 0.5f, 0});
        r.rightFoot = bone("RF", r.rightCalf.get(), {x - 0.15f, 0.05f, 0});
        ik = root->addComponent<engine::FullBodyIK>();
        ik->setEnabled(false);  // solved by the moves only
        ik->setReferences(r);

        auto* wall = engine::GameObject::create("Wall", &puzzle->transform());
        wall->setLayer(game::GameLayers::kObstacle);
        wall->transform().setPosition({x + 0.85f, 1, 0});
        wall->addComponent<engine::BoxCollider>()->setSize({0.2f, 2, 1});

        auto* cache = engine::GameObject::create("Target Pose", &puzzle->transform())
                          ->addComponent<IKBoneOrientationCache>();
        cache->ik = ik;
        cache->generate();
        for (IKBoneOrientation* marker : cache->gameObject().getComponentsInChildren<IKBoneOrientation>())
            marker->transform().setPosition(marker->transform().position() + Vector3{0.2f, 0.15f, 0});

        auto* plane = engine::GameObject::create("Plane", &puzzle->transform())->addComponent<TouchPlane>();
        for (int i = 0; i < guidePoints; ++i) {
            engine::GameObject* go = engine::GameObject::createInactive("Guide", &plane->transform());
            auto* point = go->addComponent<IKGuidePoint>();
            point->ik = ik;
            point->effectorType = kGuided[i];
            point->boundaryRadius = 0.6f;
            point->hideGuidePointSprite = true;
            point->controlPoint = &engine::GameObject::create("Control Point", &go->transform())->transform();
            go->setActive(true);
            point->initialize();
            points.push_back(point);
        }
        auto* progress = engine::GameObject::create("Progress", &puzzle->transform());
        provider = progress->addComponent<IKProgressProvider>();
        provider->orientationCache = cache;
        puzzle->addComponent<ProgressProviderContainer>()->progressProvider = provider;
    }

    // The bare loop's control points, one per guide point.
    std::vector<Vector3> plain;

    IKGuidePoint* takeNext() {
        IKGuidePoint* point = points[size_t(next)];
        next = (next + 1) % int(points.size());
        return point;
    }
};

struct World {
    engine::LogCapture quiet;
    std::unique_ptr<engine::Engine> engine;
    std::vector<Character> characters;
    int step = 0;

    World(int count, int guidePoints) {
        game::nameGameLayers();
        engine = std::make_unique<engine::Engine>();
        // The game's main camera, 10 units in front of the characters (the drag's screen-margin clamp).
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({6, 1, -10});
        characters.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            characters.emplace_back(float(i) * 4, guidePoints);
        engine->runFrames(3, 1.f / 60.f);  // guide points pose themselves, providers and measures set up
        for (Character& c : characters)
            for (IKGuidePoint* point : c.points) {
                point->refreshProgressOrientations();
                point->isTouchDown = true;
                c.plain.push_back(point->controlPoint.get()->position());
            }
        // A drag that did not reach the solver would time nothing: check one move before timing.
        IKGuidePoint* first = characters.front().points.front();
        const Vector3 before = first->effector()->position;
        first->handleTouchMoved(first->controlPoint.get()->position() + Vector3{0.05f, 0, 0}, {0.05f, 0, 0});
        if (first->effector()->position == before)
            std::fprintf(stderr, "ik_guide_points: the drag moved nothing\n");
    }

    Vector3 delta() {
        ++step;
        return {0.25f * std::sin(float(step) * 0.37f), 0.2f * std::cos(float(step) * 0.23f), 0};
    }

    void guidePoints() {
        const Vector3 d = delta();
        for (Character& c : characters) {
            IKGuidePoint* point = c.takeNext();
            const Vector3 at = point->controlPoint.get()->position() + d;
            point->handleTouchMoved(at, d);
        }
        float read = 0;
        for (Character& c : characters) {
            c.provider->tick();
            read += c.provider->getProgress();
            for (IKGuidePoint* point : c.points)
                read += point->getProgress();
        }
        benchmark::DoNotOptimize(read);
    }

    // The solver work of the same moves on plain positions: write the effector, solve, and when the point
    // ended beyond reach of the bone, put it back within reach, write and solve again.
    void bare() {
        const Vector3 d = delta();
        for (Character& c : characters) {
            const size_t index = size_t(c.next);
            IKGuidePoint* point = c.takeNext();
            Vector3& p = c.plain[index];
            engine::IKEffector& e = c.ik->solver.getEffector(point->effectorType);
            p = p + d;
            e.position = p;
            c.ik->solve();
            const Vector3 fromBone = p - e.bone.get()->position();
            const float distance = fromBone.magnitude();
            if (distance <= IKGuidePoint::kWorkingReach) continue;
            p = e.bone.get()->position() + fromBone * (IKGuidePoint::kWorkingReach / distance);
            e.position = p;
            c.ik->solve();
        }
    }
};

void report(benchmark::State& state, World& w) {
    const double points = bestNanos([&] { w.guidePoints(); }, 300, 9);
    const double bare = bestNanos([&] { w.bare(); }, 300, 9);
    state.counters["ratio_to_bare"] = points / bare;
    std::printf(
        "IK guide points, %d characters x %d guide points: %.0f ns per drag step, bare solves %.0f ns: "
        "ratio %.2f (aim <= 1.5)\n",
        int(state.range(0)), int(state.range(1)), points, bare, points / bare);
}

void BM_IKGuidePointDragStep(benchmark::State& state) {
    World w(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        w.guidePoints();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    report(state, w);
}

void BM_BareSolvesPerMove(benchmark::State& state) {
    World w(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        w.bare();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void shapes(benchmark::internal::Benchmark* b) {
    for (int characters : {1, 2, 4})
        for (int guidePoints : {2, 5})
            b->Args({characters, guidePoints});
}
BENCHMARK(BM_IKGuidePointDragStep)->Apply(shapes);
BENCHMARK(BM_BareSolvesPerMove)->Apply(shapes);

}  // namespace

BENCHMARK_MAIN();
