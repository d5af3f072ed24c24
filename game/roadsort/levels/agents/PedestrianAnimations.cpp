/*
 * Builds a figure's animator in code from one table of movements. Each row becomes a clip, a state
 * and a trigger of the same name, with a transition from any state fired by that trigger.
 * triggerNames() reads the same table, so the names offered and the triggers created cannot drift
 * apart. The clips and the controller are owned by a component on the root, beside the animator
 * that plays them.
 */
#include "game/roadsort/levels/agents/PedestrianAnimations.h"

#include "engine/animation/animation_curve.h"

namespace RoadSort {

namespace {

struct Channel {
    const char* property;
    std::vector<float> values;  // evenly spaced over the clip, the last at its end
};

// The name serves as clip name, trigger and transition target, so it must be unique in the table.
struct Move {
    const char* name;
    float length;
    bool loop;
    std::vector<Channel> channels;
};

const std::vector<Move>& moves() {
    // Built on first use and kept for the whole program. Each looping row ends on the value it
    // began with, so the repeat shows no jump; Sit does not loop and ends lowered and squashed.
    static const std::vector<Move> m{
        {"Idle", 1.2f, true, {{"localScale.y", {1.0f, 1.03f, 1.0f}}}},
        {"Walk",
         0.4f,
         true,
         {{"localPosition.y", {0.0f, 0.05f, 0.0f, 0.05f, 0.0f}},
          {"localEulerAngles.z", {-6.0f, 0.0f, 6.0f, 0.0f, -6.0f}}}},
        {"WalkBack",
         0.5f,
         true,
         {{"localPosition.y", {0.0f, 0.04f, 0.0f, 0.04f, 0.0f}},
          {"localEulerAngles.x", {-4.0f, -4.0f, -4.0f, -4.0f, -4.0f}}}},
        {"Run",
         0.25f,
         true,
         {{"localPosition.y", {0.0f, 0.09f, 0.0f}}, {"localEulerAngles.x", {10.0f, 10.0f, 10.0f}}}},
        {"Sit", 0.2f, false, {{"localPosition.y", {0.0f, -0.12f}}, {"localScale.y", {1.0f, 0.82f}}}},
        {"Wave", 0.5f, true, {{"localEulerAngles.z", {0.0f, 12.0f, 0.0f, -12.0f, 0.0f}}}},
        {"Talk", 0.6f, true, {{"localEulerAngles.x", {0.0f, 7.0f, 0.0f}}}},
        {"Celebrate",
         0.5f,
         true,
         {{"localPosition.y", {0.0f, 0.25f, 0.0f}}, {"localScale.y", {0.9f, 1.08f, 0.9f}}}},
        {"RideBike", 0.6f, true, {{"localPosition.y", {-0.1f, -0.07f, -0.1f}}}},
    };
    return m;
}

engine::AnimationCurve curveOf(const std::vector<float>& values, float length) {
    std::vector<engine::Keyframe> keys;
    // Five values over 0.4 s give a step of 0.1, with keys at 0, 0.1, 0.2, 0.3 and 0.4. A single
    // value gives one key at 0 and avoids dividing by zero.
    const float step = values.size() > 1 ? length / float(values.size() - 1) : length;
    for (size_t i = 0; i < values.size(); ++i) {
        engine::Keyframe key;
        key.time = step * float(i);
        key.value = values[i];
        keys.push_back(key);
    }
    return engine::AnimationCurve(std::move(keys));
}

}  // namespace

const std::vector<std::string>& PedestrianAnimations::triggerNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Move& move : moves())
            n.emplace_back(move.name);
        return n;
    }();
    return names;
}

engine::Animator* PedestrianAnimations::addAnimator(engine::GameObject& root, engine::Transform& figure) {
    auto* set = root.addComponent<PedestrianAnimationSet>();
    set->controller = std::make_unique<engine::AnimatorController>();
    engine::AnimatorController& controller = *set->controller;
    controller.addLayer();
    // The clips address the figure by the name it has now, with no parent in the path.
    const std::string path = figure.gameObject().name();
    for (const Move& move : moves()) {
        auto clip = std::make_unique<engine::AnimationClip>(move.name);
        for (const Channel& channel : move.channels)
            clip->setCurve(path, channel.property, curveOf(channel.values, move.length));
        clip->setLooping(move.loop);
        // The state gets a plain pointer; moving the unique_ptr into the set below does not move
        // the clip, so the pointer stays valid.
        controller.addState(clip.get());
        controller.addParameter(move.name, engine::AnimatorControllerParameterType::Trigger);
        engine::AnimatorStateTransition& to = controller.addAnyStateTransition(move.name);
        to.conditions.push_back({engine::AnimatorConditionMode::If, move.name, 0.0f});
        to.duration = 0.15f;
        // A trigger of the state that plays restarts it, so it is never left pending for later.
        to.canTransitionToSelf = true;
        set->clips.push_back(std::move(clip));
    }
    // Added last, so the animator receives a controller that already has its states and triggers.
    auto* animator = root.addComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(&controller);
    return animator;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianAnimationSet)
