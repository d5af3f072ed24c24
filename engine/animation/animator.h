// The Animator: runs an AnimatorController's state machine on the object it sits on and poses the bones
// below it. Evaluated once per frame in FramePhase::Animation (before the late update) while enabled and
// active, with the frame's scaled delta time (or unscaled with AnimatorUpdateMode::UnscaledTime).
//
// Time: a state's normalized time counts its clip's length as 1 and keeps growing by one per loop (a
// non-looping state holds its last pose past 1). It advances by dt × speed × the state's speed (× its speed
// parameter). update(dt) steps by hand: it works on a disabled animator too, a step of 0 only evaluates
// (applies the current pose at once), and a negative step runs time backwards. States without a clip, or
// with a clip of length 0, count as one second long.
//
// play() jumps to a state at once; without a normalized time a state that already plays goes on, another
// starts at 0. crossFade() starts a transition at once with its progress given (0 = all source, 1 = all
// target; the blend uses the progress clamped to 0..1); the progress then grows with time, reaching 1 after
// the transition's duration, or can be driven by hand (setTransitionProgress, or crossFade again each
// frame with the animator's speed at 0). A cross-fade started during another starts from whichever of
// its two states weighs more (the source on a tie). State queries see changes at once; the pose follows at
// the next evaluation.
//
// Root motion: when applyRootMotion is on, or a component on the object implements AnimatorMoveHandler,
// the clips' curves on the object itself ("") are not written to it; each evaluation turns them into
// deltaPosition / deltaRotation (motion relative to the object's current facing, first layer only). A
// handler, when enabled, is called instead of the built-in application, which moves the object by
// deltaPosition and turns it by deltaRotation (rootRotation = rotation() × deltaRotation). Otherwise the
// object's own curves pose it like any bone.
//
// Humanoid: with an avatar marked human, getBoneTransform(bone) finds the mapped bone name below the
// object (pre-order, inactive objects included); HumanBodyBones::LastBone (55) and generic rigs give none.
//
// Culling: the culling mode is kept for content; this engine animates every animator (no culling).
// Disabling an animator keeps its states, times and parameters.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_pose.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/avatar.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
struct EnabledList;

class Animator;

enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;  // seconds of the state's clip
    float speed = 1;
    float speedMultiplier = 1;
    int tagHash = 0;
    bool loop = false;
    // True for the state's full path ("Base Layer.Walk") or its name ("Walk").
    bool isName(std::string_view name) const;
    bool isTag(std::string_view tag) const;
};

struct AnimatorClipInfo {
    AnimationClip* clip = nullptr;
    float weight = 0;
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // progress
    float duration = 0;        // seconds
    bool anyState = false;
};

// Implemented by a component on the animator's object that takes over root motion.
class AnimatorMoveHandler {
  public:
    virtual ~AnimatorMoveHandler() = default;
    virtual void onAnimatorMove(Animator& animator) = 0;
};

class Animator : public Behaviour {
    PP_TYPE(Animator, Behaviour)
  public:
    static void describe(TypeBuilder<Animator>& t);
    Animator();
    ~Animator() override;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // The state-name hash (32-bit FNV-1a of the UTF-8 text, as a signed int).
    static int stringToHash(std::string_view text);

    AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // Swapping the controller starts every layer over at its default state with default parameters.
    void setRuntimeAnimatorController(AnimatorController* controller);
    Avatar* avatar() const { return avatar_.get(); }
    void setAvatar(Avatar* avatar);
    bool isHuman() const;
    Transform* getBoneTransform(HumanBodyBones bone) const;

    float speed = 1;
    bool applyRootMotion = false;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Parameters. Unknown names log a warning "Parameter '<name>' does not exist." and read 0 / false.
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return int(parameters().size()); }
    bool hasParameter(std::string_view name) const;
    bool hasParameter(std::string_view name, AnimatorControllerParameterType type) const;
    float getFloat(std::string_view name) const;
    float getFloat(int hash) const;
    void setFloat(std::string_view name, float value);
    void setFloat(int hash, float value);
    int getInteger(std::string_view name) const;
    int getInteger(int hash) const;
    void setInteger(std::string_view name, int value);
    void setInteger(int hash, int value);
    bool getBool(std::string_view name) const;
    bool getBool(int hash) const;
    void setBool(std::string_view name, bool value);
    void setBool(int hash, bool value);
    void setTrigger(std::string_view name);
    void setTrigger(int hash);
    void resetTrigger(std::string_view name);
    void resetTrigger(int hash);

    // States, by name or by the hash of the name or full path. Layer -1: the first layer with the state.
    // An unknown state logs a warning and changes nothing.
    void play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // normalizedTransitionDuration is a fraction of the source state's length; the target starts at
    // normalizedTimeOffset (0 when not given); normalizedTransitionTime is the starting progress.
    void crossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime, float normalizedTransitionTime = 0);
    void crossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime, float normalizedTransitionTime = 0);
    void crossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0, float normalizedTransitionTime = 0);
    bool hasState(int layer, int stateHash) const;

    int layerCount() const;
    std::string getLayerName(int layer) const;
    int getLayerIndex(std::string_view name) const;  // -1 when absent
    float getLayerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
    // The current state's clip first; during a transition the weights are 1 - progress and progress.
    std::vector<AnimatorClipInfo> getCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> getNextAnimatorClipInfo(int layer) const;
    int getCurrentAnimatorClipInfoCount(int layer) const {
        return int(getCurrentAnimatorClipInfo(layer).size());
    }
    bool isInTransition(int layer) const;
    AnimatorTransitionInfo getAnimatorTransitionInfo(int layer) const;
    // Sets the progress of the layer's running transition (nothing when none runs).
    void setTransitionProgress(int layer, float progress);

    // Steps the animation by deltaTime × speed seconds and applies the pose (see the header comment).
    void update(float deltaTime);
    // Finds the bones again and re-reads their rest values.
    void rebind();

    // Root motion of the latest evaluation.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }
    Vector3 rootPosition() const;
    Quaternion rootRotation() const;
    // The built-in root motion step, for handlers that want it as well.
    void applyBuiltinRootMotion();

    void onFieldsChanged() override;

    // Steps every enabled and active animator (the Animation phase does this each frame).
    static void updateAll(float deltaTime, float unscaledDeltaTime);

  protected:
    using Behaviour::update;
    void onEnable() override;
    void onDisable() override;

  private:
    struct StatePlay {
        int state = -1;
        float normalizedTime = 0;
    };
    struct Layer {
        StatePlay current, next;
        bool inTransition = false;
        bool anyState = false;
        float progress = 0;
        float duration = 0;  // seconds
        float weight = 0;
    };
    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void ensureStarted() const;
    void reset();
    const AnimatorControllerLayer* layerData(int layer) const;
    const AnimatorState* stateData(int layer, int state) const;
    float stateLength(int layer, int state) const;
    float stateSpeed(int layer, int state) const;
    bool findState(int hash, int& layer, int& state) const;
    bool checkLayer(int layer) const;
    AnimatorStateInfo stateInfo(int layer, const StatePlay& play) const;
    void playState(int layer, int state, float normalizedTime);
    void startFade(int layer, int state, float durationSeconds, float offset, float progress, bool anyState);
    bool conditionsHold(const AnimatorStateTransition& t) const;
    void consumeTriggers(const AnimatorStateTransition& t);
    void takeTransitions(int layer, float previousTime);
    void evaluate(float previousTimes[][2]);

    Parameter* parameter(std::string_view name, bool warn) const;
    Parameter* parameter(int hash, bool warn) const;
    void syncParameters() const;

    Handle<AnimatorController> controller_;
    Handle<Avatar> avatar_;
    mutable std::vector<Layer> layers_;
    mutable std::vector<Parameter> parameters_;
    mutable bool started_ = false;
    mutable ObjectId startedFor_;
    mutable std::vector<Handle<Transform>> humanBones_;
    mutable bool humanBonesFound_ = false;
    PoseBlender blender_;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_ = Quaternion::identity();
    EnabledList<Animator>* enabledIn_ = nullptr;
};

}  // namespace engine

PP_ENUM(engine::AnimatorCullingMode, {engine::AnimatorCullingMode::AlwaysAnimate, "AlwaysAnimate"},
        {engine::AnimatorCullingMode::CullUpdateTransforms, "CullUpdateTransforms"},
        {engine::AnimatorCullingMode::CullCompletely, "CullCompletely"})
PP_ENUM(engine::AnimatorUpdateMode, {engine::AnimatorUpdateMode::Normal, "Normal"},
        {engine::AnimatorUpdateMode::UnscaledTime, "UnscaledTime"})
