// A sound player on a scene object.
//
// play() starts the clip from the beginning (or from `time` when set before); the play position then
// advances with game time (scaled seconds times |pitch|) once a frame in the source's update, and stops
// at the clip's end (time back to 0, isPlaying false) unless loop is set, when it wraps around. A source
// without a clip, or with a clip of length 0, plays nothing. pause() holds the position, unPause()
// goes on, stop() rewinds. playOnAwake plays the clip whenever the source is enabled with one; disabling
// stops it. playOneShot plays a clip over the current one without touching clip or time; isPlaying is
// true while any sound of the source plays. The mix reaches a sound device only when AudioOutput is open.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

template <class T>
struct EnabledList;

class AudioClip;

class AudioSource : public Behaviour {
    PP_TYPE(AudioSource, Behaviour)
  public:
    static void describe(TypeBuilder<AudioSource>& t);

    Handle<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0;  // 0: 2D, 1: fully 3D
    int priority = 128;

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float p);  // clamped to -3..3

    void play();
    void playDelayed(float seconds);
    void playOneShot(AudioClip* clip, float volumeScale = 1);
    void stop();
    void pause();
    void unPause();

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip; setting it clamps to 0..length.
    float time() const { return time_; }
    void setTime(float seconds);

    // Volume as heard: 0 when muted, times the listener volume.
    float effectiveVolume() const;
    // Counts plays, so the mixer can tell a restart from a continuation.
    uint64_t playId() const { return playId_; }

    ~AudioSource() override;

    // Enabled sources on active objects, of the current engine.
    static const std::vector<AudioSource*>& all();

    struct OneShot {
        Handle<AudioClip> clip;
        float volumeScale = 1;
        float time = 0;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    float volume_ = 1;
    float pitch_ = 1;
    float time_ = 0;
    float delay_ = -1;  // seconds left before a delayed play; negative: none
    bool playing_ = false;
    bool paused_ = false;
    uint64_t playId_ = 0;
    std::vector<OneShot> oneShots_;
    EnabledList<AudioSource>* enabledIn_ = nullptr;
};

}  // namespace engine
