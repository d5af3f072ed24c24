// The legacy Animation component: plays clips directly by name, without a state machine. Each clip has an
// AnimationState (time, speed, weight, wrap mode); play() switches to one state, crossFade() fades the
// others out over a time. Evaluated in FramePhase::Animation while enabled and active.
//
// Wrap modes: Once stops at the clip's end (time back to 0), Loop wraps, PingPong runs back and forth,
// ClampForever holds the last pose while still playing. Default means the component's wrap mode, and when
// that is Default too, Loop for a looping clip and Once otherwise. Playing a state that already plays does
// not rewind it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_pose.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
struct EnabledList;

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationState {
  public:
    std::string name;
    Handle<AnimationClip> clip;
    float time = 0;  // seconds
    float speed = 1;
    float weight = 0;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;

    float length() const;
    float normalizedTime() const;
    void setNormalizedTime(float t);

  private:
    friend class Animation;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;  // weight per second; 0 = no fade
    bool stopWhenFaded_ = false;
};

class Animation : public Behaviour {
    PP_TYPE(Animation, Behaviour)
  public:
    static void describe(TypeBuilder<Animation>& t);
    Animation();
    ~Animation() override;

    // The default clip, played at start when playAutomatically is set.
    Handle<AnimationClip> clip;
    std::vector<Handle<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // Plays the default clip / the named state, stopping the others. False when there is nothing by that
    // name.
    bool play();
    bool play(std::string_view name);
    // Fades the named state in and every other out over fadeLength seconds.
    void crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);
    void rewind();
    void rewind(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    // The state of a clip by name, nullptr when absent.
    AnimationState* getState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return getState(name); }
    void addClip(AnimationClip* clip, std::string name);
    void removeClip(std::string_view name);
    int getClipCount() const;

    // Applies the current pose without advancing time.
    void sample();
    // Advances by dt seconds and applies the pose.
    void step(float dt);

    static void updateAll(float deltaTime);

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

  private:
    void ensureStates();
    WrapMode effectiveWrap(const AnimationState& s) const;
    float sampleTime(const AnimationState& s) const;

    std::vector<std::unique_ptr<AnimationState>> states_;
    bool statesMade_ = false;
    EnabledList<Animation>* enabledIn_ = nullptr;
    PoseBlender blender_;
};

}  // namespace engine

PP_ENUM(engine::WrapMode, {engine::WrapMode::Default, "Default"}, {engine::WrapMode::Once, "Once"},
        {engine::WrapMode::Loop, "Loop"}, {engine::WrapMode::PingPong, "PingPong"},
        {engine::WrapMode::ClampForever, "ClampForever"})
