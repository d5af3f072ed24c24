// Animation and IK costs against the bare operations they stand on, in the same run:
//  - a full-body biped IK solve per frame (four limb effectors and the body effector, targets changing
//    every iteration) against putting the rig's bones back to their rest pose alone, and a whole engine
//    frame with the IK component against the same frame without it;
//  - sampling 30 clips of 20 bones (position and rotation curves) through 30 animators against writing
//    the same 600 local poses directly, and against AnimationClip::sampleAnimation (paths looked up per
//    call).
// Ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_bone.h"
#include "engine/animation/animator.h"
#include "engine/ik/full_body_ik.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

using namespace engine;

// Built by makeBiped(). The root is kept as a plain pointer so that a component can be added to
// it, and the bones are reached through refs.
struct Rig {
    GameObject* root = nullptr;
    BipedReferences refs;
};

// Builds a character with a two-bone spine, a head and four three-bone limbs. The elbows sit at z
// -0.03 and the knees at z 0.03 while the limb ends are at z 0, so no limb is exactly straight in
// the rest pose.
Rig makeBiped() {
    Rig r;
    r.root = GameObject::create("Character");
    Transform* root = &r.root->transform();
    Transform* pelvis = bone("Pelvis", root, {0, 1, 0});
    Transform* spine = bone("Spine", pelvis, {0, 1.2f, 0});
    Transform* chest = bone("Chest", spine, {0, 1.4f, 0});
    r.refs.root = root;
    r.refs.pelvis = pelvis;
    r.refs.spine = {spine, chest};
    r.refs.head = bone("Head", chest, {0, 1.7f, 0});
    r.refs.leftUpperArm = bone("LUA", chest, {-0.2f, 1.45f, 0});
    r.refs.leftForearm = bone("LFA", r.refs.leftUpperArm.get(), {-0.5f, 1.45f, -0.03f});
    r.refs.leftHand = bone("LH", r.refs.leftForearm.get(), {-0.8f, 1.45f, 0});
    r.refs.rightUpperArm = bone("RUA", chest, {0.2f, 1.45f, 0});
    r.refs.rightForearm = bone("RFA", r.refs.rightUpperArm.get(), {0.5f, 1.45f, -0.03f});
    r.refs.rightHand = bone("RH", r.refs.rightForearm.get(), {0.8f, 1.45f, 0});
    r.refs.leftThigh = bone("LT", pelvis, {-0.1f, 1, 0});
    r.refs.leftCalf = bone("LC", r.refs.leftThigh.get(), {-0.1f, 0.55f, 0.03f});
    r.refs.leftFoot = bone("LF", r.refs.leftCalf.get(), {-0.1f, 0.1f, 0});
    r.refs.rightThigh = bone("RT", pelvis, {0.1f, 1, 0});
    r.refs.rightCalf = bone("RC", r.refs.rightThigh.get(), {0.1f, 0.55f, 0.03f});
    r.refs.rightFoot = bone("RF", r.refs.rightCalf.get(), {0.1f, 0.1f, 0});
    return r;
}

// Targets that wander around each limb's reach.
std::vector<Vector3> wander(Vector3 centre, float radius) {
    // The 64 points come from fixed sines, so every run sees the same targets. Each axis stays
    // within radius of the centre, which bounds a cube, not a sphere. At i = 0 the offset is (0,
    // radius, 0), so the first hand target is (-0.5, 1.8, 0.2). moveTargets() wraps its index with
    // a mask of 63 and so depends on this count.
    std::vector<Vector3> out;
    for (int i = 0; i < 64; ++i) {
        const float a = float(i) * 0.7f, b = float(i) * 1.3f;
        out.push_back(centre + Vector3{std::sin(a), std::cos(b), std::sin(a + b)} * radius);
    }
    return out;
}

// Member order matters: members are constructed in the order declared, so the log capture and the
// engine exist before makeBiped() creates the rig's objects, and the engine is destroyed before
// the log capture.
struct BipedBench {
    LogCapture quiet;
    Engine engine;
    Rig rig = makeBiped();
    FullBodyIK* ik = nullptr;
    std::vector<Vector3> hands = wander({-0.5f, 1.3f, 0.2f}, 0.5f), feet = wander({-0.1f, 0.3f, 0.1f}, 0.4f);
    size_t i = 0;
    BipedBench() {
        ik = rig.root->addComponent<FullBodyIK>();
        ik->setReferences(rig.refs);
        using E = FullBodyBipedEffector;
        for (E e : {E::Body, E::LeftHand, E::RightHand, E::LeftFoot, E::RightFoot})
            ik->solver.getEffector(e).positionWeight = 1;
        // The body target is set once and stays put, a little below and in front of the pelvis's
        // rest position (0, 1, 0); moveTargets() changes the four limb targets.
        ik->solver.getEffector(E::Body).position = {0, 0.95f, 0.05f};
    }
    void moveTargets() {
        using E = FullBodyBipedEffector;
        // Steps through the 64 targets and starts over: the call with i = 64 uses k = 0 again.
        const size_t k = i++ & 63;
        ik->solver.getEffector(E::LeftHand).position = hands[k];
        // The right side reuses the left side's points mirrored in x, but 17 entries ahead (9 for
        // the feet), so the two sides do not move as mirror images. At k = 50 the right hand takes
        // entry 67 & 63 = 3.
        ik->solver.getEffector(E::RightHand).position = Vector3::scale(hands[(k + 17) & 63], {-1, 1, 1});
        ik->solver.getEffector(E::LeftFoot).position = feet[k];
        ik->solver.getEffector(E::RightFoot).position = Vector3::scale(feet[(k + 9) & 63], {-1, 1, 1});
    }
};

void ikSolve(benchmark::State& state) {
    BipedBench b;
    for (auto _ : state) {
        b.moveTargets();
        // Restoring first makes each solve start from the rest pose instead of the previous
        // result. Its cost is part of this timing, which is why ikRestoreOnly() is the figure to
        // compare with.
        b.ik->restorePose();
        b.ik->solve();
        benchmark::DoNotOptimize(b.rig.refs.leftHand->position());
    }
}

// Must stay the same loop as ikSolve() apart from solve(), including the target moves and the
// final position read, or the ratio no longer isolates the solver.
void ikRestoreOnly(benchmark::State& state) {
    BipedBench b;
    for (auto _ : state) {
        b.moveTargets();
        b.ik->restorePose();
        benchmark::DoNotOptimize(b.rig.refs.leftHand->position());
    }
}

void frameWithIK(benchmark::State& state) {
    BipedBench b;
    // Argument 1 leaves the component enabled and 0 disables it. The targets are moved in both
    // cases, so that work cancels out of the comparison.
    b.ik->setEnabled(state.range(0) != 0);
    for (auto _ : state) {
        b.moveTargets();
        b.engine.step(1.f / 60.f);
    }
}

// 30 characters of 20 bones, each with a clip animating every bone's position and rotation.
struct ClipBench {
    static constexpr int kCharacters = 30, kBones = 20;
    LogCapture quiet;
    Engine engine;
    // The controllers and animators are given raw pointers, so the clips and controllers are owned
    // here for the whole benchmark. Moving a unique_ptr into its vector does not move the object
    // it points to.
    std::vector<std::unique_ptr<AnimationClip>> clips;
    std::vector<std::unique_ptr<AnimatorController>> controllers;
    std::vector<Animator*> animators;
    std::vector<GameObject*> roots;
    // Flat list over all characters: bone b of character c is at c * 20 + b.
    std::vector<Transform*> bones;
    ClipBench() {
        for (int c = 0; c < kCharacters; ++c) {
            GameObject* root = GameObject::create("Character" + std::to_string(c));
            roots.push_back(root);
            auto clip = std::make_unique<AnimationClip>("Clip" + std::to_string(c));
            clip->setLooping(true);
            for (int b = 0; b < kBones; ++b) {
                const std::string name = "Bone" + std::to_string(b);
                // The bones hang directly under the root, so the bare name serves as the curve's
                // path.
                bones.push_back(&GameObject::create(name, &root->transform())->transform());
                const float s = float(b + c) * 0.1f;
                auto wave = [&](float a) {
                    // Goes from 0 at time 0 to a at 0.5 and back to 0 at 1, so the looping clip
                    // has no position jump where it wraps.
                    return AnimationCurve({{0, 0, 0, a}, {0.5f, a, 0, 0}, {1, 0, -a, 0}});
                };
                clip->setCurve(name, "localPosition.x", wave(s));
                clip->setCurve(name, "localPosition.y", wave(0.5f * s));
                clip->setCurve(name, "localPosition.z", AnimationCurve::constant(0, 1, s));
                const Quaternion q = Quaternion::euler(0, 20.f + s, 0);
                clip->setCurve(name, "localRotation.x", AnimationCurve::constant(0, 1, q.x));
                // The y and w curves run from the identity rotation to q. Between the keys the
                // components are not of unit length: for s = 0, halfway gives y 0.087 and w 0.992,
                // a length of about 0.996.
                clip->setCurve(name, "localRotation.y", AnimationCurve::linear(0, 0, 1, q.y));
                clip->setCurve(name, "localRotation.z", AnimationCurve::constant(0, 1, q.z));
                clip->setCurve(name, "localRotation.w", AnimationCurve::linear(0, 1, 1, q.w));
            }
            auto controller = std::make_unique<AnimatorController>();
            controller->addState(clip.get());
            Animator* a = root->addComponent<Animator>();
            a->setRuntimeAnimatorController(controller.get());
            a->setEnabled(false);  // stepped by hand below
            animators.push_back(a);
            clips.push_back(std::move(clip));
            controllers.push_back(std::move(controller));
        }
    }
};

// Calls update() on the animators directly instead of stepping the engine, so the rest of a frame
// stays out of the timing.
void sampleAnimators(benchmark::State& state) {
    ClipBench b;
    for (auto _ : state)
        for (Animator* a : b.animators)
            a->update(1.f / 60.f);
    state.counters["bones"] = ClipBench::kCharacters * ClipBench::kBones;
}

void sampleClipsDirectly(benchmark::State& state) {
    ClipBench b;
    float t = 0;
    for (auto _ : state) {
        t += 1.f / 60.f;
        // The fixture fills clips and roots in the same pass, so index c pairs a clip with its own
        // character.
        for (size_t c = 0; c < b.clips.size(); ++c)
            b.clips[c]->sampleAnimation(*b.roots[c], t);
    }
}

void bareWrites(benchmark::State& state) {
    ClipBench b;
    float t = 0;
    for (auto _ : state) {
        t += 1.f / 60.f;
        for (size_t k = 0; k < b.bones.size(); ++k) {
            // Depends on both the bone and the time, so the values written change from one
            // iteration to the next.
            const float s = float(k) * 0.01f + t;
            b.bones[k]->setLocalPosition({s, 0.5f * s, 0});
            b.bones[k]->setLocalRotation(Quaternion{0, s * 0.1f, 0, 1}.normalized());
        }
    }
}

// Prints the usual console table and also keeps the times by benchmark name, so main() can compute
// ratios once the runs are over.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Skips aggregate rows such as mean or median. When a benchmark is repeated, a later
        // repetition under the same name overwrites the earlier one.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("ik/bipedSolve", ikSolve);
    benchmark::RegisterBenchmark("ik/restorePoseOnly", ikRestoreOnly);
    // The argument becomes part of the reported name, giving "ik/frame/1" and "ik/frame/0", the
    // keys looked up below.
    benchmark::RegisterBenchmark("ik/frame", frameWithIK)->Arg(1)->Arg(0);
    benchmark::RegisterBenchmark("anim/animators30x20", sampleAnimators);
    benchmark::RegisterBenchmark("anim/sampleAnimation30x20", sampleClipsDirectly);
    benchmark::RegisterBenchmark("anim/bareWrites30x20", bareWrites);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& ns = reporter.nanoseconds;
    // Looking up a name that did not run inserts 0, so a benchmark left out by a filter gives a
    // ratio of 0.0 instead of a division by zero.
    auto ratio = [&](const char* a, const char* b) { return ns[b] > 0 ? ns[a] / ns[b] : 0.0; };
    // The line is printed when both of these ran; if the frame benchmarks were filtered out, their
    // ratio shows as 0.00.
    if (ns["ik/bipedSolve"] > 0 && ns["ik/restorePoseOnly"] > 0)
        std::printf(
            "\nbiped IK: solve %.0f ns = %.1fx restoring the pose alone; frame with IK / without: %.2fx\n",
            ns["ik/bipedSolve"], ratio("ik/bipedSolve", "ik/restorePoseOnly"),
            ratio("ik/frame/1", "ik/frame/0"));
    if (ns["anim/animators30x20"] > 0 && ns["anim/bareWrites30x20"] > 0)
        std::printf(
            "30 clips x 20 bones: animators %.0f ns = %.1fx bare pose writes; sampleAnimation %.1fx\n",
            ns["anim/animators30x20"], ratio("anim/animators30x20", "anim/bareWrites30x20"),
            ratio("anim/sampleAnimation30x20", "anim/bareWrites30x20"));
    benchmark::Shutdown();
    return 0;
}
