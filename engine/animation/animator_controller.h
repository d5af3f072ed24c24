// Animator controllers: the state machines an Animator runs, as data.
//
// A controller has parameters (float, int, bool, trigger) and layers. Each layer has named states (a clip,
// a speed), a default state and transitions: from a state, or from any state, to a destination state when
// every condition holds and, with an exit time, when the source state's normalized time passes it (an exit
// time below 1 is tested on every loop, one of 1 or more once). A trigger a transition tests is consumed
// when that transition is taken. Durations are seconds with hasFixedDuration, else fractions of the source
// state's length; `offset` is the destination's starting normalized time.
//
// States are found by name within a layer; their full path is "<layer name>.<state name>" (the first layer
// is normally "Base Layer"), and Animator::stringToHash of either names the state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/data_asset.h"
#include "engine/scene/handle.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

enum class AnimatorLayerBlendingMode { Override, Additive };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    static void describe(StructBuilder<AnimatorControllerParameter>& b);
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    static void describe(StructBuilder<AnimatorCondition>& b);
};

struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    bool hasFixedDuration = true;
    float duration = 0.25f;
    float offset = 0;
    // Any-state transitions only: whether one may restart the state that plays now.
    bool canTransitionToSelf = true;
    static void describe(StructBuilder<AnimatorStateTransition>& b);
};

struct AnimatorState {
    std::string name;
    Handle<AnimationClip> motion;
    float speed = 1;
    // When set, this float parameter multiplies the speed.
    std::string speedParameter;
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;
    static void describe(StructBuilder<AnimatorState>& b);
};

struct AnimatorControllerLayer {
    std::string name;
    // The first layer always counts with weight 1.
    float defaultWeight = 0;
    AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
    // Empty: the layer's first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    static void describe(StructBuilder<AnimatorControllerLayer>& b);

    int findState(std::string_view stateName) const;  // -1 when absent
};

class AnimatorController : public DataAsset {
    PP_TYPE(AnimatorController, DataAsset)
  public:
    static void describe(TypeBuilder<AnimatorController>& t);
    AnimatorController() = default;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Building in code. addLayer names the first layer "Base Layer" when given no name.
    AnimatorControllerLayer& addLayer(std::string name = {});
    // Adds a state to a layer (made when missing) and returns it; its name is the clip's when not given.
    AnimatorState& addState(AnimationClip* clip, int layer = 0, std::string name = {});
    AnimatorStateTransition& addTransition(std::string_view fromState, std::string toState, int layer = 0);
    AnimatorStateTransition& addAnyStateTransition(std::string toState, int layer = 0);
    void addParameter(std::string name, AnimatorControllerParameterType type);

    // Every state's clip, in layer and state order (a clip used twice appears twice).
    std::vector<AnimationClip*> animationClips() const;
};

}  // namespace engine

PP_ENUM(engine::AnimatorControllerParameterType, {engine::AnimatorControllerParameterType::Float, "Float"},
        {engine::AnimatorControllerParameterType::Int, "Int"},
        {engine::AnimatorControllerParameterType::Bool, "Bool"},
        {engine::AnimatorControllerParameterType::Trigger, "Trigger"})
PP_ENUM(engine::AnimatorConditionMode, {engine::AnimatorConditionMode::If, "If"},
        {engine::AnimatorConditionMode::IfNot, "IfNot"}, {engine::AnimatorConditionMode::Greater, "Greater"},
        {engine::AnimatorConditionMode::Less, "Less"}, {engine::AnimatorConditionMode::Equals, "Equals"},
        {engine::AnimatorConditionMode::NotEqual, "NotEqual"})
PP_ENUM(engine::AnimatorLayerBlendingMode, {engine::AnimatorLayerBlendingMode::Override, "Override"},
        {engine::AnimatorLayerBlendingMode::Additive, "Additive"})
