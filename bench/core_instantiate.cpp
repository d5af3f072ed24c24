// Cloning a 1,000-object template with 3 components each (Transform and two behaviours with plain and
// reference fields) against building the same tree by hand; and getComponentsInChildren over a
// 5,000-object tree of depth 20 against a bare recursive walk of the same tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"

namespace {

using namespace engine;

class Body : public Behaviour {
    PP_TYPE_INLINE(Body, Behaviour)
  public:
    float mass = 1;
    Vector3 velocity;
    std::string label = "body";
    // Pairs each member with a name. A member added to the class needs its own entry here to be
    // part of the description.
    static void describe(TypeBuilder<Body>& t) {
        t.field("mass", &Body::mass).field("velocity", &Body::velocity).field("label", &Body::label);
    }
};

class Link : public Behaviour {
    PP_TYPE_INLINE(Link, Behaviour)
  public:
    Handle<Transform> target;
    int weight = 0;
    static void describe(TypeBuilder<Link>& t) {
        t.field("target", &Link::target).field("weight", &Link::weight);
    }
};

// A tree of `count` objects where each object has up to `fanOut` children, breadth first.
GameObject* buildByHand(int count, int fanOut, const char* name) {
    std::vector<GameObject*> made;
    made.reserve(size_t(count));
    // The root is made whatever the count, so front() at the end is valid. It is created inactive,
    // and every other object goes somewhere below it.
    made.push_back(GameObject::createInactive(name));
    for (int i = 1; i < count; ++i) {
        // With a fan-out of 8, objects 1 to 8 go under object 0, 9 to 16 under object 1, and 999
        // under 124. The parent's index is always lower than i, so the parent has already been
        // made.
        GameObject* parent = made[size_t((i - 1) / fanOut)];
        made.push_back(GameObject::create("node", &parent->transform()));
    }
    for (size_t i = 0; i < made.size(); ++i) {
        Body* b = made[i]->addComponent<Body>();
        b->mass = float(i);
        Link* l = made[i]->addComponent<Link>();
        // Every reference stays inside the tree: object 999 targets 499, and object 0 targets
        // itself.
        l->target = &made[i / 2]->transform();
        l->weight = int(i);
    }
    return made.front();
}

void BM_Instantiate1000(benchmark::State& state) {
    LogCapture log;
    Engine engine;
    GameObject* templ = buildByHand(1000, 8, "Template");
    for (auto _ : state) {
        GameObject* copy = instantiate(*templ);
        benchmark::DoNotOptimize(copy);
        // Each copy is destroyed within its own pass, so copies do not pile up and the loop's time
        // covers cloning plus teardown.
        destroyImmediate(copy);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    const double cloned = bestNanos(
        [&] {
            GameObject* copy = instantiate(*templ);
            destroyImmediate(copy);
        },
        5, 7);
    // Teardown is timed here as well, as it is for the clone, so the ratio compares equal work. A
    // result below 1 means cloning is faster.
    const double byHand = bestNanos([&] { destroyImmediate(buildByHand(1000, 8, "Hand")); }, 5, 7);
    state.counters["ratio_to_hand_built"] = cloned / byHand;
    std::printf(
        "instantiate: %.0f us for 1000 objects x 3 components, building by hand %.0f us: ratio %.2f\n",
        cloned / 1000, byHand / 1000, cloned / byHand);
}
BENCHMARK(BM_Instantiate1000)->Unit(benchmark::kMicrosecond);

// 5,000 objects: a spine of depth 20 with bushes hanging off it.
GameObject* deepTree(std::vector<GameObject*>& all) {
    GameObject* root = GameObject::create("root");
    all.push_back(root);
    // The root counts as the first spine object, so the loop adds 19 more to reach 20.
    std::vector<GameObject*> spine{root};
    for (int d = 1; d < 20; ++d) {
        spine.push_back(GameObject::create("spine", &spine.back()->transform()));
        all.push_back(spine.back());
    }
    for (int i = int(all.size()); i < 5000; ++i) {
        // The remaining 4,980 leaves are dealt out in turn, 249 to each spine object.
        GameObject* parent = spine[size_t(i % 20)];
        all.push_back(GameObject::create("leaf", &parent->transform()));
    }
    // Every third object from index 0 to 4998 gets a Body, 1,667 in all, so the search meets both
    // hits and misses.
    for (size_t i = 0; i < all.size(); i += 3)
        all[i]->addComponent<Body>();
    return root;
}

// Adds to count without resetting it. The start object's own components are counted before its
// children are visited, and the recursion goes as deep as the tree.
void bareWalk(const Transform& t, int& count) {
    for (auto& c : t.gameObject().components())
        if (dynamic_cast<Body*>(c.get())) ++count;
    for (Transform* child : t.children())
        bareWalk(*child, count);
}

void BM_GetComponentsInChildren5000(benchmark::State& state) {
    LogCapture log;
    Engine engine;
    std::vector<GameObject*> all;
    GameObject* root = deepTree(all);
    for (auto _ : state) {
        auto found = root->getComponentsInChildren<Body>();
        benchmark::DoNotOptimize(found.data());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
    size_t found = 0;
    const double lookup = bestNanos([&] { found = root->getComponentsInChildren<Body>().size(); }, 50, 9);
    int count = 0;
    const double bare = bestNanos(
        [&] {
            // The lambda runs many times, and without this reset the count would grow from pass to
            // pass.
            count = 0;
            bareWalk(root->transform(), count);
        },
        50, 9);
    // Unlike the bare walk, which only counts, the lookup also hands back a container of what it
    // found, and that cost is part of the ratio.
    state.counters["ratio_to_bare_walk"] = lookup / bare;
    std::printf(
        "getComponentsInChildren: %.0f us over 5000 objects (depth 20, %zu found), bare walk %.0f us: "
        "ratio %.2f\n",
        lookup / 1000, found, bare / 1000, lookup / bare);
}
BENCHMARK(BM_GetComponentsInChildren5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
