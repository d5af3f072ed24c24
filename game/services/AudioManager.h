// The game's sound and music service, one per game, reached through AudioManager::Instance(): named
// one-shot sounds (the SoundModel assets of preloadedSounds, by asset name), the two puzzle music tracks
// with their fades, voice-overs, and the master mute (the audio listener's volume, not stored).
//
// Music plays on one source added to the manager's object on first use. A track change fades the
// volume out, switches the clip ("Music/Puzzle1" or "Music/Puzzle2", looping, from the start) and fades
// in to 0.35 x volumeScale, each fade over the transition duration; nothing changes while the `music`
// feature flag is off. Stopping silences the source without stopping it, so the next track fades in.
// Delays and fades count game time.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/services/MusicType.h"
#include "game/services/SoundModel.h"
#include "game/services/VoiceOverType.h"

class AudioManager : public engine::Behaviour {
    PP_TYPE(AudioManager, engine::Behaviour)
  public:
    static constexpr float kMusicVolume = 0.35f;

    std::vector<engine::AssetRef<SoundModel>> preloadedSounds;
    int placementCounter = 0;
    // Turns the talking sounds.
    int miscCounter = 0;
    // When set, play() plays nothing.
    bool allMuted = false;
    bool voicesMuted = false;
    float lastTimeVoiceSoundPlayed = -15;
    std::string lastPlayedVoiceOver;
    float lastTimeVoiceOverPlayed = -15;
    MusicType previousMusicType = MusicType::None;
    MusicType currentMusicType = MusicType::None;
    engine::TweenHandle musicTransitionTween;
    engine::Handle<engine::AudioSource> musicAudioSource;

    static void describe(engine::TypeBuilder<AudioManager>& t) {
        t.field("preloadedSounds", &AudioManager::preloadedSounds).field("allMuted", &AudioManager::allMuted);
    }

    // The manager that woke last; none before or once it is destroyed.
    static AudioManager* Instance() { return instance_.get(); }

    // Plays the named sound after `delay` seconds; the model, or none (with a warning) for an unknown name.
    SoundModel* play(const std::string& soundName, float delay = 0);
    SoundModel* getSound(const std::string& soundName);
    float getPitch(const std::string& soundName);
    float getVolume(const std::string& soundName);
    SoundModel* setPitch(const std::string& soundName, float pitch);
    SoundModel* setVolume(const std::string& soundName, float volume);

    void playLevelComplete();
    void playMusicalNote();
    void playSwoosh();
    void playPunch();
    void playTalkingSound();
    // At most one every 15 s of game time, and none while voices are muted.
    void playHappyVoice();
    void playPlacement() { ++placementCounter; }

    bool isMuted() const;
    void setMuted(bool b);
    void toggleMuted();
    void setVoicedMuted(bool b) { voicesMuted = b; }

    MusicType getNextMusicTrack() const;
    void playMusic();
    void playMusic(MusicType type, float transitionOutDuration, float volumeScale);
    void stopMusic(bool fade, bool resetTypeToNone);
    void setMusicVolume(float volume, float duration);
    // 0 before the music source exists.
    float getMusicVolume() const;
    MusicType getCurrentMusicType() const { return currentMusicType; }

    // Plays "VoiceOver/<key>" (or "VoiceOver/<type>/<key>") once on `obj` on the next frame, unless the
    // same key played less than 3 s ago.
    void playVoiceOver(const std::string& key, engine::GameObject& obj, VoiceOverType type);

  protected:
    void awake() override { instance_ = this; }
    void start() override;

  private:
    engine::Task doPlay(engine::Handle<SoundModel> sound, float delay);
    engine::Task doPlayVoiceOver(std::string key, engine::Handle<engine::GameObject> obj, std::string folder);
    bool canPlayVoiceOver(const std::string& key) const;
    static int getLevelIndex();
    engine::AudioSource& ensureMusicSource();
    engine::TweenHandle tweenMusicVolume(float volume, float duration);
    void switchMusicClip(MusicType type);

    // Keeps the playing track loaded.
    engine::AssetRef<engine::AudioClip> musicClip;

    static inline engine::Handle<AudioManager> instance_;
};
