/*
 * Tracks what each source plays and how far it has got, by game time and without producing sound.
 * Enabling puts the source in its engine's list, which all() hands to the mixer; play(), pause()
 * and stop() only change state, and update() moves the positions on. The destructor and
 * onDisable() both leave the list, so it holds no pointer to a dead source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// The enabled sources of one engine.
struct SourceList final : Subsystem {
    EnabledList<AudioSource> sources;
    explicit SourceList(Engine&) {}
};

}  // namespace

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("priority", &AudioSource::priority)
        .operation("play", &AudioSource::play)
        .operation("stop", &AudioSource::stop);
}

AudioSource::~AudioSource() {
    leaveEnabledList(this, enabledIn_);
}

const std::vector<AudioSource*>& AudioSource::all() {
    if (Engine* engine = Engine::tryCurrent()) return engine->subsystem<SourceList>().sources.items;
    // Without an engine callers still get a list to iterate, an empty one.
    static const std::vector<AudioSource*> none;
    return none;
}

void AudioSource::setVolume(float v) {
    volume_ = v == v ? std::clamp(v, 0.f, 1.f) : 0.f;
}
void AudioSource::setPitch(float p) {
    pitch_ = p == p ? std::clamp(p, -3.f, 3.f) : 1.f;
}

void AudioSource::onEnable() {
    joinEnabledList(Engine::current().subsystem<SourceList>().sources, this, enabledIn_);
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    leaveEnabledList(this, enabledIn_);
    stop();
    // stop() does not touch the one-shots, so disabling drops them itself.
    oneShots_.clear();
}

void AudioSource::play() {
    delay_ = -1;
    paused_ = false;
    AudioClip* c = clip.get();
    if (!c || c->length <= 0) {
        playing_ = false;
        time_ = 0;
        return;
    }
    // A source at rest keeps the place set by setTime(), so play() can start 3 s into a 10 s clip;
    // a place at the end goes back to 0. A paused source still has playing_ set and therefore
    // restarts; unPause() is the call that resumes.
    if (!playing_ && time_ >= c->length) time_ = 0;
    if (playing_) time_ = 0;  // a play while playing restarts
    playing_ = true;
    // The id is part of the mixer's voice key, so a restart is not mistaken for the sound already
    // running.
    ++playId_;
}

void AudioSource::playDelayed(float seconds) {
    if (seconds <= 0) {
        play();
        return;
    }
    // stop() clears delay_, so the new delay has to be stored after it.
    stop();
    delay_ = seconds;
}

void AudioSource::playOneShot(AudioClip* c, float volumeScale) {
    if (!c || c->length <= 0) return;
    oneShots_.push_back(OneShot{Handle<AudioClip>(c), volumeScale, 0});
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    delay_ = -1;
    time_ = 0;
}

void AudioSource::pause() {
    if (playing_) paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return (playing_ && !paused_) || !oneShots_.empty();
}

void AudioSource::setTime(float seconds) {
    const AudioClip* c = clip.get();
    // Without a clip the range is 0..0, so the clip must be assigned before the time.
    const float len = c ? c->length : 0.f;
    time_ = seconds == seconds ? std::clamp(seconds, 0.f, len) : 0.f;
}

float AudioSource::effectiveVolume() const {
    return mute ? 0.f : volume_ * AudioListener::volume();
}

void AudioSource::update() {
    if (AudioListener::paused()) return;
    const float dt = Time::deltaTime();
    // The delay runs in game time, whatever the pitch. play() sets delay_ to -1, so it ends only
    // once.
    if (delay_ >= 0) {
        delay_ -= dt;
        if (delay_ <= 0) play();
        return;
    }
    const float step = dt * std::fabs(pitch_);
    for (auto& s : oneShots_)
        s.time += step;
    // An entry whose clip is gone is dropped too; that test comes first so length is not read
    // through an empty handle.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& s) { return !s.clip || s.time >= s.clip->length; }),
                    oneShots_.end());
    if (!playing_ || paused_) return;
    const AudioClip* c = clip.get();
    if (!c || c->length <= 0) {
        stop();
        return;
    }
    time_ += step;
    if (time_ >= c->length) {
        if (loop)
            time_ = std::fmod(time_, c->length);
        else
            stop();
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::AudioSource)
