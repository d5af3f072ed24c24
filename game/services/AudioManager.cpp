/*
 * Plays named sounds, music and voice-overs, each by its own path. A sound is looked up by name
 * among the preloaded models and started by a task, after its delay if it has one. Music shares a
 * single source whose volume is tweened, and musicTransitionTween holds the running transition so
 * that a new track or a stop can cancel it. currentMusicType and previousMusicType together let
 * the two tracks alternate even across a stop. Voice-overs load their clip by path and play from a
 * source added to the given object.
 */
#include "game/services/AudioManager.h"

#include "engine/audio/audio_listener.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/util/RandomUtils.h"

// The model is returned at once, even if the sound is still waiting for its delay or will be
// silenced by allMuted.
SoundModel* AudioManager::play(const std::string& soundName, float delay) {
    SoundModel* sound = getSound(soundName);
    if (sound) startTask(doPlay(sound, delay));
    return sound;
}

// Holds the model by handle, so one that goes away during the delay is noticed and nothing plays.
engine::Task AudioManager::doPlay(engine::Handle<SoundModel> sound, float delay) {
    if (delay > 0) co_await engine::waitSeconds(delay);
    SoundModel* model = sound.get();
    // Tested after the delay, so setting allMuted also silences sounds that were already waiting.
    if (allMuted || !model) co_return;
    model->lazyInitializeSource(gameObject())->play();
}

SoundModel* AudioManager::getSound(const std::string& soundName) {
    // Empty references are skipped and the first model with a matching name wins.
    for (const auto& ref : preloadedSounds)
        if (SoundModel* model = ref.get(); model && model->name() == soundName) return model;
    engine::Log::warning("Sound " + soundName + " does not exist!", this);
    return nullptr;
}

float AudioManager::getPitch(const std::string& soundName) {
    SoundModel* sound = getSound(soundName);
    // An unknown name reads as the neutral value 1, after getSound has logged its warning.
    return sound ? sound->lazyInitializeSource(gameObject())->pitch() : 1.f;
}

float AudioManager::getVolume(const std::string& soundName) {
    SoundModel* sound = getSound(soundName);
    return sound ? sound->lazyInitializeSource(gameObject())->volume() : 1.f;
}

SoundModel* AudioManager::setPitch(const std::string& soundName, float pitch) {
    SoundModel* sound = getSound(soundName);
    if (sound) sound->lazyInitializeSource(gameObject())->setPitch(pitch);
    return sound;
}

SoundModel* AudioManager::setVolume(const std::string& soundName, float volume) {
    SoundModel* sound = getSound(soundName);
    if (sound) sound->lazyInitializeSource(gameObject())->setVolume(volume);
    return sound;
}

int AudioManager::getLevelIndex() {
    GameManager* manager = GameManager::Instance();
    Level* level = manager ? manager->level.get() : nullptr;
    return level ? level->levelIndex : 0;
}

void AudioManager::playLevelComplete() {
    // Cycles through three sounds by level: index 7 gives 7 % 3 + 1 = 2, so "LevelComplete2".
    // Without a level the index is 0, which gives the first.
    play("LevelComplete" + std::to_string(getLevelIndex() % 3 + 1));
}

void AudioManager::playMusicalNote() {
    play("MusicNote" + std::to_string(RandomUtils::getRange(1, 5)));
}

void AudioManager::playSwoosh() {
    play("Swoosh" + std::to_string(RandomUtils::getRange(1, 5)));
}

void AudioManager::playPunch() {
    play("Punch" + std::to_string(RandomUtils::getRange(1, 4)));
}

void AudioManager::playTalkingSound() {
    // Successive calls give Talk1, Talk2, Talk3 and then Talk1 again.
    play("Talk" + std::to_string(miscCounter % 3 + 1));
    ++miscCounter;
}

void AudioManager::playHappyVoice() {
    if (voicesMuted) return;
    const float now = engine::Time::time();
    // The stamp starts at -15, so a voice can play right from time 0: 0 - (-15) is 15, which is
    // not below 15.
    if (now - lastTimeVoiceSoundPlayed < 15) return;
    lastTimeVoiceSoundPlayed = now;
    play("Happy" + std::to_string(getLevelIndex() % 4 + 1));
}

bool AudioManager::isMuted() const {
    return engine::mathf::approximately(engine::AudioListener::volume(), 0);
}

void AudioManager::setMuted(bool b) {
    // Unmuting sets the default volume, whatever the volume was before the mute; toggleMuted sets
    // 0.75 instead.
    engine::AudioListener::setVolume(b ? 0.f : FeatureFlags::defaultAudioListenerVolume);
}

void AudioManager::toggleMuted() {
    engine::AudioListener::setVolume(engine::AudioListener::volume() == 0 ? 0.75f : 0.f);
}

MusicType AudioManager::getNextMusicTrack() const {
    // After a stop the current type is None, so the previous one decides: Puzzle2 stopped leads to
    // Puzzle1. If nothing has played yet, Puzzle2 comes first.
    const MusicType last = currentMusicType != MusicType::None ? currentMusicType : previousMusicType;
    return last == MusicType::Puzzle2 ? MusicType::Puzzle1 : MusicType::Puzzle2;
}

void AudioManager::playMusic() {
    playMusic(getNextMusicTrack(), 1, 1);
}

void AudioManager::playMusic(MusicType type, float transitionOutDuration, float volumeScale) {
    FeatureFlags* flags = FeatureFlags::Instance();
    if (!flags || !flags->music.enabled()) return;
    // The source must exist before the fades below are built, because tweenMusicVolume reads and
    // writes it.
    ensureMusicSource();
    // Asking for the current track again changes nothing, not even its volume when volumeScale
    // differs.
    if (type == currentMusicType) return;
    previousMusicType = currentMusicType;
    currentMusicType = type;
    if (type == MusicType::None) {
        // currentMusicType is already None here, so stopMusic leaves the previousMusicType just
        // stored alone. The fade takes its fixed 0.5 seconds, not transitionOutDuration.
        stopMusic(true, true);
        return;
    }
    // Without this, an unfinished transition could still switch to its outdated clip and fight the
    // new fades over the volume.
    musicTransitionTween.kill();
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    // The clip changes between the fades, when the volume is 0. With duration 1 and scale 1 that
    // is one second down, the switch, then one second up to 0.35.
    sequence.setTarget(this)
        .append(tweenMusicVolume(0, transitionOutDuration))
        .appendCallback([this, type] { switchMusicClip(type); })
        .append(tweenMusicVolume(volumeScale * kMusicVolume, transitionOutDuration));
    musicTransitionTween = sequence;
}

void AudioManager::switchMusicClip(MusicType type) {
    engine::AudioSource* source = musicAudioSource.get();
    if (!source) return;
    const char* path = type == MusicType::Puzzle1   ? "Music/Puzzle1"
                       : type == MusicType::Puzzle2 ? "Music/Puzzle2"
                                                    : nullptr;
    if (!path) {
        source->clip = nullptr;
        musicClip.reset();
        return;
    }
    // The clip is loaded before the source is touched, so a failed load leaves the source as it
    // was.
    engine::AssetRef<engine::AudioClip> clip{std::string(path)};
    if (!clip) return;  // the previous track goes on
    musicClip = clip;
    source->clip = clip.get();
    source->playOnAwake = false;
    source->loop = true;
    source->setTime(0);
    source->play();
}

void AudioManager::stopMusic(bool fade, bool resetTypeToNone) {
    // Before the first music there is no source, and the stored types stay unchanged as well.
    if (!musicAudioSource) return;
    if (resetTypeToNone) {
        // The guard keeps a repeated stop from overwriting the remembered track with None, which
        // getNextMusicTrack relies on.
        if (currentMusicType != MusicType::None) previousMusicType = currentMusicType;
        currentMusicType = MusicType::None;
    }
    // A pending transition has to be cancelled first, or it would fade the music back in after the
    // stop.
    musicTransitionTween.kill();
    if (fade)
        musicTransitionTween = tweenMusicVolume(0, 0.5f);
    else
        musicAudioSource->setVolume(0);
}

void AudioManager::setMusicVolume(float volume, float duration) {
    if (musicAudioSource) tweenMusicVolume(volume, duration);
}

float AudioManager::getMusicVolume() const {
    const engine::AudioSource* source = musicAudioSource.get();
    return source ? source->volume() : 0.f;
}

engine::AudioSource& AudioManager::ensureMusicSource() {
    if (!musicAudioSource) {
        auto* source = gameObject().addComponent<engine::AudioSource>();
        source->playOnAwake = false;
        musicAudioSource = source;
    }
    return *musicAudioSource;
}

// The music source must exist when this is called, since both lambdas use the pointer without a
// check.
engine::TweenHandle AudioManager::tweenMusicVolume(float volume, float duration) {
    engine::AudioSource* source = musicAudioSource.get();
    return engine::Tweens::to(
        source, [source] { return source->volume(); }, [source](float v) { source->setVolume(v); }, volume,
        duration);
}

void AudioManager::playVoiceOver(const std::string& key, engine::GameObject& obj, VoiceOverType type) {
    startTask(doPlayVoiceOver(key, &obj, voiceOverTypeName(type)));
}

bool AudioManager::canPlayVoiceOver(const std::string& key) const {
    // A different key may play at once; the same key has to wait until more than 3 seconds have
    // passed.
    return engine::Time::time() - lastTimeVoiceOverPlayed > 3 || key != lastPlayedVoiceOver;
}

// The key and folder are copies and the object is a handle, because all three are used after the
// frame wait.
engine::Task AudioManager::doPlayVoiceOver(std::string key, engine::Handle<engine::GameObject> obj,
                                           std::string folder) {
    co_await engine::nextFrame();
    if (key.empty() || !canPlayVoiceOver(key)) co_return;
    auto* clip = engine::Resources::load<engine::AudioClip>("VoiceOver/" + key);
    // The shared folder is tried first, so a clip there takes precedence over one of the same name
    // in the type's folder.
    if (!clip) clip = engine::Resources::load<engine::AudioClip>("VoiceOver/" + folder + "/" + key);
    if (!clip) co_return;
    // Stamped only once a clip is found, so a key without a clip does not affect the repeat check.
    lastPlayedVoiceOver = key;
    lastTimeVoiceOverPlayed = engine::Time::time();
    engine::GameObject* target = obj.get();
    if (!target) co_return;
    // Each voice-over gets a new source on the object, so it does not replace the clip of one
    // still playing there.
    auto* source = target->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = false;
    source->clip = clip;
    source->play();
}

void AudioManager::start() {
    // Requests the audio data ahead of time, so that a sound's first play need not wait for
    // loading. Empty references and models without a clip are skipped.
    for (const auto& ref : preloadedSounds)
        if (SoundModel* model = ref.get())
            if (engine::AudioClip* clip = model->clip.get()) clip->loadAudioData();
}

PP_TYPE_IMPL(AudioManager)
