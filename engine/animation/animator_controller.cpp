/*
 * Registers the controller's data with the type system and builds it in code. Layers hold their
 * states and states hold their transitions by value in vectors, so the add methods return
 * references into those vectors for the caller to fill in before adding more. A transition keeps
 * its destination as a name, not a pointer, and the build methods do not check that name. Playback
 * state such as times and weights in use lives in the Animator, which reads this data.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>

namespace engine {

// The key string is given apart from the member pointer, so renaming a member leaves its key as it
// was. A new field needs its own entry here.
void AnimatorControllerParameter::describe(StructBuilder<AnimatorControllerParameter>& b) {
    b.field("name", &AnimatorControllerParameter::name)
        .field("type", &AnimatorControllerParameter::type)
        .field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .field("defaultInt", &AnimatorControllerParameter::defaultInt)
        .field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimatorCondition::describe(StructBuilder<AnimatorCondition>& b) {
    b.field("mode", &AnimatorCondition::mode)
        .field("parameter", &AnimatorCondition::parameter)
        .field("threshold", &AnimatorCondition::threshold);
}

void AnimatorStateTransition::describe(StructBuilder<AnimatorStateTransition>& b) {
    b.field("destinationState", &AnimatorStateTransition::destinationState)
        .field("conditions", &AnimatorStateTransition::conditions)
        .field("hasExitTime", &AnimatorStateTransition::hasExitTime)
        .field("exitTime", &AnimatorStateTransition::exitTime)
        .field("hasFixedDuration", &AnimatorStateTransition::hasFixedDuration)
        .field("duration", &AnimatorStateTransition::duration)
        .field("offset", &AnimatorStateTransition::offset)
        .field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
}

void AnimatorState::describe(StructBuilder<AnimatorState>& b) {
    b.field("name", &AnimatorState::name)
        .field("motion", &AnimatorState::motion)
        .field("speed", &AnimatorState::speed)
        .field("speedParameter", &AnimatorState::speedParameter)
        .field("tag", &AnimatorState::tag)
        .field("transitions", &AnimatorState::transitions);
}

void AnimatorControllerLayer::describe(StructBuilder<AnimatorControllerLayer>& b) {
    b.field("name", &AnimatorControllerLayer::name)
        .field("defaultWeight", &AnimatorControllerLayer::defaultWeight)
        .field("blendingMode", &AnimatorControllerLayer::blendingMode)
        .field("defaultState", &AnimatorControllerLayer::defaultState)
        .field("states", &AnimatorControllerLayer::states)
        .field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
}

// Exact, case-sensitive search. Adding states does not check for duplicates, and the first match
// wins: with Idle, Walk, Walk, "Walk" gives 1.
int AnimatorControllerLayer::findState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return int(i);
    return -1;
}

void AnimatorController::describe(TypeBuilder<AnimatorController>& t) {
    t.field("parameters", &AnimatorController::parameters).field("layers", &AnimatorController::layers);
}

AnimatorControllerLayer& AnimatorController::addLayer(std::string name) {
    // The size is read before the push, so it equals the new layer's index: unnamed layers become
    // "Base Layer", "Layer 1", "Layer 2".
    if (name.empty()) name = layers.empty() ? "Base Layer" : "Layer " + std::to_string(layers.size());
    AnimatorControllerLayer layer;
    layer.name = std::move(name);
    // Must also run before the push, while an empty list still marks the first layer.
    layer.defaultWeight = layers.empty() ? 1.f : 0.f;
    layers.push_back(std::move(layer));
    return layers.back();
}

AnimatorState& AnimatorController::addState(AnimationClip* clip, int layer, std::string name) {
    // Fills every gap up to the index: layer 2 on an empty controller makes three layers. This can
    // move the layer list, ending references from earlier addLayer calls.
    while (int(layers.size()) <= layer)
        addLayer();
    AnimatorState state;
    // A given name wins over the clip's; with neither, the state's name stays empty.
    state.name = name.empty() && clip ? clip->name() : std::move(name);
    state.motion = clip;
    auto& states = layers[size_t(layer)].states;
    states.push_back(std::move(state));
    return states.back();
}

// Unlike addState, this makes nothing that is missing: an absent layer or source state throws
// before anything changes. The destination may be added later. The new transition starts with no
// conditions, no exit time and a 0.25 second duration.
AnimatorStateTransition& AnimatorController::addTransition(std::string_view fromState, std::string toState,
                                                           int layer) {
    if (layer < 0 || layer >= int(layers.size())) throw std::out_of_range("addTransition: no such layer");
    auto& l = layers[size_t(layer)];
    const int from = l.findState(fromState);
    if (from < 0) throw std::invalid_argument("addTransition: no state \"" + std::string(fromState) + "\"");
    AnimatorStateTransition t;
    t.destinationState = std::move(toState);
    l.states[size_t(from)].transitions.push_back(std::move(t));
    return l.states[size_t(from)].transitions.back();
}

AnimatorStateTransition& AnimatorController::addAnyStateTransition(std::string toState, int layer) {
    if (layer < 0 || layer >= int(layers.size()))
        throw std::out_of_range("addAnyStateTransition: no such layer");
    AnimatorStateTransition t;
    t.destinationState = std::move(toState);
    layers[size_t(layer)].anyStateTransitions.push_back(std::move(t));
    return layers[size_t(layer)].anyStateTransitions.back();
}

// Appends without looking for an existing parameter of that name. Defaults start at 0 and false;
// change them through parameters.back().
void AnimatorController::addParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = type;
    parameters.push_back(std::move(p));
}

std::vector<AnimationClip*> AnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    // States whose motion is null are skipped, so positions here need not match state indices:
    // clips A, none, B give A, B.
    for (const auto& l : layers)
        for (const auto& s : l.states)
            if (AnimationClip* c = s.motion.get()) out.push_back(c);
    return out;
}

}  // namespace engine

PP_TYPE_IMPL(engine::AnimatorController)
