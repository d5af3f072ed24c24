// The per-frame cost of untouched character handles: 100 held guide points and 20 head guide points, each
// starting its end-of-frame task every frame (the held ones put their control point and effector target on
// the hand, the head ones their stabilizer on the head), against frames of the same scene with the guide
// points disabled and the same follow and stabilize work done by one direct loop. Aim: at most 3x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "best_time.h"
#include "engine/ik/full_body_ik.h"
#include "engine/ik/head_effector.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/ik/HeldIKGuidePoint.h"
#include "game/guidepoints/ik/IKHeadGuidePoint.h"
#include "game/guidepoints/ik/RegisterGuidePointsIKTypes.h"

namespace {

// Characters 0 to 99 get a held guide point and 100 to 119 a head one, so there are 120 rigs, one
// for each guide point.
constexpr int kHeld = 100;
constexpr int kHeads = 20;
constexpr float kDt = 1.f / 60.f;

// The follow and stabilize work of the guide points, written as one loop over them.
class DirectFollow : public engine::Behaviour {
    PP_TYPE_INLINE(DirectFollow, engine::Behaviour)
  public:
    std::vector<HeldIKGuidePoint*> held;
    std::vector<IKHeadGuidePoint*> heads;

  protected:
    // Does the work in the update phase, with no task. There are no null checks: World must have
    // set the effectors, bones, control points, heads and stabilizers first.
    void update() override {
        for (HeldIKGuidePoint* point : held) {
            engine::IKEffector* e = point->effector();
            const engine::Transform* bone = e->bone.get();
            // The same point goes to the control point and to the effector. A hand at (7, 1, 0)
            // with an offset of (0, 0.5, 0) gives (7, 0.5, 0).
            const engine::Vector3 target = bone->position() - point->effectorPositionOffset;
            point->controlPoint.get()->setPosition(target);
            e->position = target;
        }
        for (IKHeadGuidePoint* point : heads)
            point->headStabilizer.get()->setPosition(point->head.get()->position());
    }
};

// Holds both ways of doing the work in one scene; useTasks() chooses which of them runs.
struct World {
    engine::Engine engine;
    std::vector<HeldIKGuidePoint*> held;
    std::vector<IKHeadGuidePoint*> heads;
    DirectFollow* direct = nullptr;

    World() {
        engine::Log::setStandardErrorSink(false);
        game::registerGuidePointsIKTypes();
        for (int i = 0; i < kHeld + kHeads; ++i) {
            auto* rig = engine::GameObject::create("Character")->addComponent<engine::FullBodyIK>();
            // The rig is there for its references and effectors; disabled, it adds no solving of
            // its own to either side's frames.
            rig->setEnabled(false);
            engine::BipedReferences refs;
            // Just the bones this scene needs are filled in: root, pelvis, left hand and head.
            // They must be set before setReferences() is called.
            refs.root = &rig->transform();
            refs.pelvis = &engine::GameObject::create("Pelvis", refs.root.get())->transform();
            refs.leftHand = &engine::GameObject::create("LeftHand", refs.pelvis.get())->transform();
            refs.head = &engine::GameObject::create("Head", refs.pelvis.get())->transform();
            refs.leftHand->setPosition({float(i), 1, 0});
            refs.head->setPosition({float(i), 2, 0});
            rig->setReferences(refs);
            engine::GameObject* go = engine::GameObject::create("Guide");
            engine::Transform* control =
                &engine::GameObject::create("Control Point", &go->transform())->transform();
            if (i < kHeld) {
                auto* point = go->addComponent<HeldIKGuidePoint>();
                // The object is already active when the component is added, so these fields must
                // be filled before the first frame runs at the end of the constructor.
                point->ik = rig;
                point->effectorType = engine::FullBodyBipedEffector::LeftHand;
                point->controlPoint = control;
                held.push_back(point);
            } else {
                auto* point = go->addComponent<IKHeadGuidePoint>();
                point->controlPoint = control;
                // A head point needs no rig of its own here: it gets the head bone directly, and a
                // separate stabilizer to place on it.
                point->head = refs.head;
                point->headStabilizer =
                    &engine::GameObject::create("HeadStabilizer", &go->transform())->transform();
                heads.push_back(point);
            }
        }
        direct = engine::GameObject::create("Direct")->addComponent<DirectFollow>();
        // Copies the pointer lists, so guide points added later would not reach the direct loop.
        direct->held = held;
        direct->heads = heads;
        // Chosen before the warm-up frames, so that the direct loop does not run beside the tasks.
        useTasks(true);
        engine.runFrames(3, kDt);
    }
    // Switches exactly one side on. With both enabled the follow work would be done twice in a
    // frame, and with neither not at all.
    void useTasks(bool tasks) {
        for (HeldIKGuidePoint* point : held)
            point->setEnabled(tasks);
        for (IKHeadGuidePoint* point : heads)
            point->setEnabled(tasks);
        direct->setEnabled(!tasks);
    }
    // A whole engine step, so both sides carry the same basic cost of the scene, and the ratio
    // compares frames, not just the follow work.
    void frame() { engine.step(kDt); }
};

// One world serves both benchmarks and keeps the mode it was left in, so each benchmark sets its
// own mode before its loop.
World& world() {
    static World w;
    return w;
}

void BM_DirectFollowFrames(benchmark::State& state) {
    World& w = world();
    w.useTasks(false);
    for (auto _ : state)
        w.frame();
    state.SetItemsProcessed(state.iterations() * (kHeld + kHeads));
}
BENCHMARK(BM_DirectFollowFrames);

void BM_GuidePointTaskFrames(benchmark::State& state) {
    World& w = world();
    w.useTasks(true);
    for (auto _ : state)
        w.frame();
    state.SetItemsProcessed(state.iterations() * (kHeld + kHeads));
    const double tasks = bestNanos([&] { w.frame(); }, 200, 15);
    // The switch happens between the two measurements, outside the timed calls. The mode is set
    // back to tasks afterwards, as it was on entry.
    w.useTasks(false);
    const double direct = bestNanos([&] { w.frame(); }, 200, 15);
    w.useTasks(true);
    // Above 1 the tasks cost more: 30,000 ns against 15,000 ns gives 2.0, within the aim of 3.
    state.counters["ratio_to_direct"] = tasks / direct;
    std::printf(
        "%d held and %d head guide points, a task each per frame: %.0f ns per frame, one direct loop %.0f "
        "ns: "
        "ratio %.2f (aim <= 3)\n",
        kHeld, kHeads, tasks, direct, tasks / direct);
}
BENCHMARK(BM_GuidePointTaskFrames);

}  // namespace

BENCHMARK_MAIN();
