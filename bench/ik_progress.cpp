// 50 IK progress providers of 9 records each (every effector of a biped pose), recomputed at the end of
// every frame through their end-of-frame tasks and read five times per frame, against a bare loop that
// does the same distances, dot products and means on plain vectors. Two frames are measured: a still pose
// (every reading comes from cached world positions) and one in which every character's hands move, so
// that the world positions of the moved bones are worked out again; the moving itself is timed alone and
// taken off both. Aim: at most 2x the bare loop. Ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_bone.h"
#include "best_time.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/task/task.h"
#include "game/guidepoints/ik/IKProgressProvider.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;

constexpr int kProviders = 50;
constexpr int kRecords = 9;
constexpr int kReads = 5;

// A biped's IK bones, with a pose of 9 target orientations beside it.
struct Character {
    engine::FullBodyIK* ik = nullptr;
    IKProgressProvider* provider = nullptr;
    engine::Transform* leftHand = nullptr;
    engine::Transform* rightHand = nullptr;

    explicit Character(float x) {
        auto* root = engine::GameObject::create("Character");
        root->transform().setPosition({x, 0, 0});
        engine::BipedReferences r;
        r.root = &root->transform();
        engine::Transform* pelvis = bone("Pelvis", r.root.get(), {x, 1, 0});
        engine::Transform* chest = bone("Chest", pelvis, {x, 1.4f, 0});
        r.pelvis = pelvis;
        r.spine = {chest};
        r.leftUpperArm = bone("LUA", chest, {x - 0.2f, 1.45f, 0});
        r.leftForearm = bone("LFA", r.leftUpperArm.get(), {x - 0.5f, 1.45f, 0});
        r.leftHand = bone("LH", r.leftForearm.get(), {x - 0.8f, 1.45f, 0});
        r.rightUpperArm = bone("RUA", chest, {x + 0.2f, 1.45f, 0});
        r.rightForearm = bone("RFA", r.rightUpperArm.get(), {x + 0.5f, 1.45f, 0});
        r.rightHand = bone("RH", r.rightForearm.get(), {x + 0.8f, 1.45f, 0});
        r.leftThigh = bone("LT", pelvis, {x - 0.1f, 1, 0});
        r.leftCalf = bone("LC", r.leftThigh.get(), {x - 0.1f, 0.55f, 0});
        r.leftFoot = bone("LF", r.leftCalf.get(), {x - 0.1f, 0.1f, 0});
        r.rightThigh = bone("RT", pelvis, {x + 0.1f, 1, 0});
        r.rightCalf = bone("RC", r.rightThigh.get(), {x + 0.1f, 0.55f, 0});
        r.rightFoot = bone("RF", r.rightCalf.get(), {x + 0.1f, 0.1f, 0});
        ik = root->addComponent<engine::FullBodyIK>();
        ik->setEnabled(false);
        ik->setReferences(r);
        leftHand = r.leftHand.get();
        rightHand = r.rightHand.get();

        auto* providerObject = engine::GameObject::create("Provider", r.root.get());
        auto* cache = engine::GameObject::create("Pose", &providerObject->transform())
                          ->addComponent<IKBoneOrientationCache>();
        cache->ik = ik;
        for (int k = 0; k < kRecords; ++k) {
            const auto kind = FullBodyBipedEffector(k);
            auto* o =
                engine::GameObject::create("Target", &cache->transform())->addComponent<IKBoneOrientation>();
            o->effectorType = kind;
            o->ik = ik;
            o->bone = ik->solver.getEffector(kind).bone;
            o->transform().setPosition(o->bone->position() + Vector3{0.3f, 0.4f, 0.5f});
        }
        provider = providerObject->addComponent<IKProgressProvider>();
    }
};

// The bare loop's records: the same numbers on plain vectors.
struct PlainRecord {
    Vector3 point, target, normal;
    float distance = 1;
    float last = 1;
};

struct World {
    engine::LogCapture quiet;
    engine::Engine engine;
    std::vector<Character> characters;
    std::vector<PlainRecord> plain;
    std::vector<float> plainProgress;
    int frame = 0;

    World() {
        characters.reserve(kProviders);
        for (int i = 0; i < kProviders; ++i)
            characters.emplace_back(float(i) * 3);
        engine.step(1.f / 60.f);  // the providers set up at the end of this frame
        // Every other provider measures along the starting direction: a distance and a dot product.
        for (int i = 1; i < kProviders; i += 2)
            characters[size_t(i)].provider->setMeasureUsingCrossLine(true, false);
        for (const Character& c : characters)
            for (const auto& record : c.provider->orientationProgreses) {
                PlainRecord p;
                p.point = record->boneTransform->position();
                p.target = record->getTargetPosition();
                p.normal = record->originalPositionNormal;
                p.distance = record->originalPositionDistance;
                plain.push_back(p);
            }
        plainProgress.assign(kProviders, 1);
    }

    void move(bool moving) {
        if (!moving) return;
        ++frame;
        const float dx = 0.01f * std::sin(float(frame) * 0.1f);
        for (size_t i = 0; i < characters.size(); ++i) {
            Character& c = characters[i];
            c.leftHand->setLocalPosition(c.leftHand->localPosition() + Vector3{dx, 0, 0});
            c.rightHand->setLocalPosition(c.rightHand->localPosition() - Vector3{dx, 0, 0});
            // The plain records of the hands (kinds 5 and 6) move the same way.
            plain[i * kRecords + 5].point.x += dx;
            plain[i * kRecords + 6].point.x -= dx;
        }
    }

    void providers() {
        engine.tasks().resumeEndOfFrame();
        float read = 0;
        for (const Character& c : characters)
            for (int r = 0; r < kReads; ++r)
                read += c.provider->getProgress();
        benchmark::DoNotOptimize(read);
    }

    void bareLoop() {
        float read = 0;
        for (int i = 0; i < kProviders; ++i) {
            float sum = 0;
            for (int k = 0; k < kRecords; ++k) {
                PlainRecord& p = plain[size_t(i * kRecords + k)];
                const Vector3 d = p.target - p.point;
                const float length = d.magnitude();
                const float measure = i % 2 ? Vector3::dot(d, p.normal) : length;
                benchmark::DoNotOptimize(length);
                p.last = std::max(std::min(measure / p.distance, 1.f), 0.f);
                sum += p.last;
            }
            plainProgress[size_t(i)] = sum / float(kRecords);
            for (int r = 0; r < kReads; ++r)
                read += plainProgress[size_t(i)];
        }
        benchmark::DoNotOptimize(read);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_BareIKProgressLoop(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.move(state.range(0) != 0);
        w.bareLoop();
    }
    state.SetItemsProcessed(state.iterations() * kProviders * kRecords);
}
BENCHMARK(BM_BareIKProgressLoop)->Arg(0)->Arg(1);

void BM_IKProgressProviders(benchmark::State& state) {
    World& w = world();
    const bool moving = state.range(0) != 0;
    for (auto _ : state) {
        w.move(moving);
        w.providers();
    }
    state.SetItemsProcessed(state.iterations() * kProviders * kRecords);
    const double move = bestNanos([&] { w.move(moving); }, 2000, 15);
    const double providers = bestNanos(
                                 [&] {
                                     w.move(moving);
                                     w.providers();
                                 },
                                 2000, 15) -
                             move;
    const double bare = bestNanos(
                            [&] {
                                w.move(moving);
                                w.bareLoop();
                            },
                            2000, 15) -
                        move;
    state.counters["ratio_to_bare"] = providers / bare;
    std::printf(
        "IK progress, %d providers of %d records, %s: %.0f ns per frame (recomputed, read %d times), "
        "bare loop %.0f ns: ratio %.2f (aim <= 2)\n",
        kProviders, kRecords, moving ? "hands moving" : "still pose", providers, kReads, bare,
        providers / bare);
}
BENCHMARK(BM_IKProgressProviders)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
