// Physics wrapper cost. Two scenes, each run through the engine (components, frame loop, transform
// sync, contact tracking) and through Bullet directly with the same shapes and settings:
//   settle: 200 boxes fall onto a plane and settle over 1,000 fixed steps (steps per second);
//   rays:   10,000 ray casts against 500 box colliders (the wrapper's also counts heap allocations per
//           ray, "allocs_per_ray");
//   load:   adding 1,000 and 5,000 boxes with bodies and deactivating them again; the time per body should
//           not grow with the count (bodies and colliders join and leave the world in constant time).
//           Each size keeps its quickest of several runs: the first runs of a size also pay for the
//           memory the process takes from the system, and on a shared machine single runs wander.
// Prints the wrapper's time as a ratio to bare Bullet's for each scene (the aim is at most 1.3, for rays
// 1.15).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "alloc_count.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace {

using namespace engine;

constexpr int kBoxes = 200;
constexpr int kSteps = 1000;
constexpr int kStatic = 500;
constexpr int kRays = 10000;
// Both sides advance by this step, and the damping in BareWorld::addBox is derived from it as
// well. With kSteps of 1,000, one settle run covers 20 simulated seconds.
constexpr float kDt = 0.02f;

// A small generator whose sequence depends only on its seed, so a benchmark that starts again from
// the same seed draws the same numbers in every iteration. The state is unsigned, so the
// multiplication wraps modulo 2^32 by definition.
struct Lcg {
    std::uint32_t state;
    float next01() {
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in a generator of this kind, and keeps 24,
        // which a float holds exactly. The result is at least 0 and below 1: a state of 0x80000000
        // gives 8388608 / 16777216 = 0.5.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next01(); }
};

// Lays the boxes out in layers of ten, 1.2 apart in height, and each index fixes one place. Box 37
// stands at x = 7 * 1.5 - 7 = 3.5, y = 1 + 3 * 1.2 = 4.6 and z = (7 % 4) * 1.5 = 4.5. Places in x
// and z repeat every 20 boxes, so 200 boxes form 20 columns of 10 that collapse onto each other as
// they fall. Unit boxes do not overlap at the start.
Vector3 boxStart(int i) {
    return {float(i % 10) * 1.5f - 7, 1 + float(i / 10) * 1.2f, float((i / 5) % 4) * 1.5f};
}

// Times one call on a monotonic clock, so a change of the system time cannot disturb it. Callers
// pass a whole batch of work, which makes the cost of the std::function call negligible.
double secondsOf(const std::function<void()>& fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Quickest times in seconds, written through keepBest and read by main for the ratios. Zero means
// that the benchmark has not run.
double gWrapperSettle = 0, gBulletSettle = 0, gWrapperRays = 0, gBulletRays = 0;

// The first time is stored as it is, because a plain minimum would stay at the initial 0 for good.
// Times of 0.8, 0.7 and 0.9 leave 0.7.
void keepBest(double& slot, double s) {
    slot = slot == 0 ? s : std::min(slot, s);
}

// --- bare Bullet ---------------------------------------------------------------------------------

struct BareWorld {
    // The order of these members matters. Each part is built before the one that takes its
    // address, and destruction runs backwards: objects go before the shapes they point to, and the
    // world goes before its solver, broadphase and dispatcher. Bullet owns none of them.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    BareWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
    // The objects vector is destroyed before the world, which holds raw pointers to its entries,
    // so each one must be taken out of the world first.
    ~BareWorld() {
        for (auto& o : objects)
            world.removeCollisionObject(o.get());
    }
    void addStatic(const btVector3& half, const btVector3& at) {
        // Bullet's box takes half extents, so (50, 0.5, 50) makes a slab of 100 x 1 x 100.
        shapes.push_back(std::make_unique<btBoxShape>(half));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        // The pose must be set before the object is added, since adding computes its broadphase
        // bounds from the current transform.
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setFriction(0.6f);
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    }
    void addBox(const btVector3& at) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        btVector3 inertia;
        // A dynamic body needs its inertia given explicitly. For a unit cube of mass 1 it is 1/6
        // about each axis.
        shapes.back()->calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes.back().get(), inertia);
        auto b = std::make_unique<btRigidBody>(info);
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        b->setFriction(0.6f);
        b->setSleepingThresholds(0.1f, 0.1f);
        // Bullet multiplies the angular velocity by (1 - damping)^dt in each step. This value is
        // chosen so that the factor comes out as 1 - 0.05 * dt: with dt = 0.02 that is 0.999 per
        // step, and the damping passed is 1 - 0.999^50, about 0.0488. Linear damping is zero.
        b->setDamping(0, 1 - std::pow(1 - 0.05f * kDt, 1 / kDt));
        world.addRigidBody(b.get());
        objects.push_back(std::move(b));
    }
};

void BM_BulletSettle(benchmark::State& state) {
    for (auto _ : state) {
        // Every iteration needs a new world, because the boxes of the last one have already
        // settled. Building it stays outside the timed part.
        BareWorld w;
        // Centred at y = -0.5 with a half height of 0.5, so its top face lies at y = 0.
        w.addStatic(btVector3(50, 0.5f, 50), btVector3(0, -0.5f, 0));
        for (int i = 0; i < kBoxes; ++i) {
            const Vector3 p = boxStart(i);
            w.addBox(btVector3(p.x, p.y, p.z));
        }
        const double s = secondsOf([&] {
            // Zero substeps makes Bullet take exactly one step of kDt per call. Otherwise it would
            // cut the time into its default steps of 1/60 s and carry a remainder over.
            for (int k = 0; k < kSteps; ++k)
                w.world.stepSimulation(kDt, 0);
        });
        keepBest(gBulletSettle, s);
        // The sleeping count shows whether both sides reached a similar resting state, without
        // which their times would not compare. The counter keeps the value of the last iteration.
        int sleeping = 0;
        for (auto& o : w.objects)
            sleeping += o->getActivationState() == ISLAND_SLEEPING;
        state.counters["asleep"] = sleeping;
        state.SetIterationTime(s);
    }
    state.counters["steps_per_s"] = kSteps / gBulletSettle;
}

void BM_BulletRays(benchmark::State& state) {
    BareWorld w;
    Lcg rng{11u};
    for (int i = 0; i < kStatic; ++i)
        w.addStatic(btVector3(0.5f, 0.5f, 0.5f),
                    btVector3(rng.range(-40, 40), rng.range(0, 10), rng.range(-40, 40)));
    // No simulation step runs here, so the bounds are refreshed once before the timing starts.
    w.world.updateAabbs();
    for (auto _ : state) {
        // Reseeded in each iteration, so all of them cast the same rays and their times can be
        // compared.
        Lcg r{5u};
        int hits = 0;
        const double s = secondsOf([&] {
            for (int i = 0; i < kRays; ++i) {
                const btVector3 from(r.range(-40, 40), 5, -50);
                btVector3 dir(r.range(-0.3f, 0.3f), r.range(-0.1f, 0.1f), 1);
                // Makes every ray exactly 100 long. Even the most slanted one, of length about
                // 1.049 before this, still advances about 95 in z, from -50 to 45, past the last
                // boxes at 40.5.
                dir.normalize();
                const btVector3 to = from + dir * 100;
                btCollisionWorld::ClosestRayResultCallback cb(from, to);
                w.world.rayTest(from, to, cb);
                hits += cb.hasHit();
            }
        });
        // Uses the hit count, so the compiler cannot drop the casts as dead work.
        benchmark::DoNotOptimize(hits);
        keepBest(gBulletRays, s);
        state.SetIterationTime(s);
    }
    state.counters["rays_per_s"] = kRays / gBulletRays;
}

// --- through the engine --------------------------------------------------------------------------

void BM_WrapperSettle(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        // The same kDt is the engine's fixed step and the argument of every engine.step below,
        // matching the step of the bare run.
        Time::setFixedDeltaTime(kDt);
        GameObject* ground = GameObject::create("Ground");
        ground->transform().setPosition({0, -0.5f, 0});
        // The full size here corresponds to the half extents of 50, 0.5 and 50 given to the bare
        // ground.
        ground->addComponent<BoxCollider>()->setSize({100, 1, 100});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < kBoxes; ++i) {
            GameObject* go = GameObject::create("Box");
            go->transform().setPosition(boxStart(i));
            go->addComponent<BoxCollider>();
            bodies.push_back(go->addComponent<Rigidbody>());
        }
        const double s = secondsOf([&] {
            for (int k = 0; k < kSteps; ++k)
                engine.step(kDt);
        });
        keepBest(gWrapperSettle, s);
        int sleeping = 0;
        for (Rigidbody* rb : bodies)
            sleeping += rb->isSleeping();
        state.counters["asleep"] = sleeping;
        state.SetIterationTime(s);
    }
    state.counters["steps_per_s"] = kSteps / gWrapperSettle;
}

void BM_WrapperRays(benchmark::State& state) {
    // Casting leaves the scene unchanged, so one engine serves all iterations and its construction
    // is never timed.
    Engine engine;
    Lcg rng{11u};
    for (int i = 0; i < kStatic; ++i) {
        GameObject* go = GameObject::create("Static");
        go->transform().setPosition({rng.range(-40, 40), rng.range(0, 10), rng.range(-40, 40)});
        go->addComponent<BoxCollider>();
    }
    for (auto _ : state) {
        Lcg r{5u};
        int hits = 0;
        // Read just outside the timed call, so the window also covers the timer's own wrapping.
        // One stray allocation in a batch would show as 0.0001 per ray, while one made by every
        // ray shows as 1.
        const int64_t before = bench_alloc::allocations();
        const double s = secondsOf([&] {
            RaycastHit hit;
            for (int i = 0; i < kRays; ++i) {
                const Vector3 from(r.range(-40, 40), 5, -50);
                const Vector3 dir(r.range(-0.3f, 0.3f), r.range(-0.1f, 0.1f), 1);
                hits += Physics::raycast(from, dir, hit, 100);
            }
        });
        state.counters["allocs_per_ray"] = double(bench_alloc::allocations() - before) / kRays;
        benchmark::DoNotOptimize(hits);
        keepBest(gWrapperRays, s);
        state.SetIterationTime(s);
    }
    state.counters["rays_per_s"] = kRays / gWrapperRays;
}

// --- loading bodies ------------------------------------------------------------------------------

std::map<int, double> gLoadPerBodyUs;

void BM_LoadBodies(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        Engine engine;
        std::vector<GameObject*> objects;
        // Reserved in advance so that growing this list does not count as load time.
        objects.reserve(size_t(count));
        const double s = secondsOf([&] {
            for (int i = 0; i < count; ++i) {
                GameObject* go = GameObject::create("Box");
                // Rows of 100 at a spacing of 1.5: box 250 stands at x = 75, z = 3. No step is
                // run, so the time holds only joining and leaving.
                go->transform().setPosition({float(i % 100) * 1.5f, 0.5f, float(i / 100) * 1.5f});
                go->addComponent<BoxCollider>();
                go->addComponent<Rigidbody>();
                objects.push_back(go);
            }
            for (GameObject* go : objects)
                go->setActive(false);
        });
        state.SetIterationTime(s);
        // A count seen for the first time gets a zero entry from the map, which keepBest takes as
        // no run yet. A run of 0.05 s for 1,000 bodies is stored as 50 us.
        keepBest(gLoadPerBodyUs[count], s * 1e6 / count);
    }
    state.counters["us_per_body"] = gLoadPerBodyUs[count];
}

std::map<int, double> gBulletLoadPerBodyUs;

// The same boxes straight into Bullet and out again (its own add and remove cost).
void BM_BulletLoadBodies(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        BareWorld w;
        const double s = secondsOf([&] {
            for (int i = 0; i < count; ++i)
                w.addBox(btVector3(float(i % 100) * 1.5f, 0.5f, float(i / 100) * 1.5f));
            for (auto& o : w.objects)
                w.world.removeCollisionObject(o.get());
        });
        // The objects have already left the world, and an empty list keeps the destructor from
        // removing them again. Freeing them here also falls outside the timing.
        w.objects.clear();
        state.SetIterationTime(s);
        keepBest(gBulletLoadPerBodyUs[count], s * 1e6 / count);
    }
    state.counters["us_per_body"] = gBulletLoadPerBodyUs[count];
}

// Manual time makes the library report what SetIterationTime received, leaving out scene building
// and teardown. The fixed iteration count sets how many runs keepBest chooses from.
BENCHMARK(BM_BulletLoadBodies)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBodies)->Arg(1000)->Arg(5000)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulletSettle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrapperSettle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulletRays)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrapperRays)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // A command-line filter can leave either benchmark out, so both times must be present before
    // dividing. The ratio is of times, so above 1 means that the wrapper is slower.
    if (gBulletSettle > 0 && gWrapperSettle > 0)
        std::printf("settle: wrapper %.0f steps/s, Bullet %.0f steps/s, wrapper/Bullet time ratio %.2f\n",
                    kSteps / gWrapperSettle, kSteps / gBulletSettle, gWrapperSettle / gBulletSettle);
    if (gBulletRays > 0 && gWrapperRays > 0)
        std::printf("rays: wrapper %.0f rays/s, Bullet %.0f rays/s, wrapper/Bullet time ratio %.2f\n",
                    kRays / gWrapperRays, kRays / gBulletRays, gWrapperRays / gBulletRays);
    // Subtracting Bullet's own cost leaves what the engine adds: 5 us in total with 2 us in Bullet
    // gives 3 us.
    if (gBulletLoadPerBodyUs.count(1000) && gBulletLoadPerBodyUs.count(5000) && gLoadPerBodyUs.count(5000))
        std::printf(
            "load in Bullet alone: %.2f us per body at 1,000, %.2f us at 5,000; the wrapper's own part "
            "%.2f us at 1,000, %.2f us at 5,000\n",
            gBulletLoadPerBodyUs[1000], gBulletLoadPerBodyUs[5000],
            gLoadPerBodyUs[1000] - gBulletLoadPerBodyUs[1000],
            gLoadPerBodyUs[5000] - gBulletLoadPerBodyUs[5000]);
    // Looks the sizes up with count, which adds nothing to the map, whereas indexing would insert
    // a zero. Costs of 12 us at 1,000 and 12.6 us at 5,000 give a ratio of 1.05.
    if (gLoadPerBodyUs.count(1000) && gLoadPerBodyUs.count(5000))
        std::printf(
            "load: %.2f us per body at 1,000 bodies, %.2f us at 5,000 (ratio %.2f; constant time is 1)\n",
            gLoadPerBodyUs[1000], gLoadPerBodyUs[5000], gLoadPerBodyUs[5000] / gLoadPerBodyUs[1000]);
    benchmark::Shutdown();
    return 0;
}
