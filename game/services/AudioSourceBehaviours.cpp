/*
 * Applies audio settings at the moment a component is enabled, either straight to a referenced
 * source or by sound name through the AudioManager singleton. The two named-sound components share
 * one pattern: enabling reads the current value before overwriting it, the setters store a new
 * value and apply it at once, and disabling may write the saved value back. With no source or
 * manager present, the sound is left as it is.
 */
#include "game/services/AudioSourceBehaviours.h"

#include "engine/tween/tween.h"
#include "game/services/AudioManager.h"

void FadeAudioSourceVolume::describe(engine::TypeBuilder<FadeAudioSourceVolume>& t) {
    t.field("audioSource", &FadeAudioSourceVolume::audioSource)
        .field("targetVolume", &FadeAudioSourceVolume::targetVolume)
        .field("duration", &FadeAudioSourceVolume::duration);
}

// The tween gets a getter and a setter, so the fade starts from the source's own volume: 0.8 with
// the default target 0 goes down to silence in the default 0.5 seconds.
void FadeAudioSourceVolume::onEnable() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    engine::Tweens::to(
        source, [source] { return source->volume(); }, [source](float v) { source->setVolume(v); },
        targetVolume, duration);
}

void SetAudioSourceParameters::describe(engine::TypeBuilder<SetAudioSourceParameters>& t) {
    t.field("source", &SetAudioSourceParameters::source)
        .field("volume", &SetAudioSourceParameters::volume)
        .field("spatialBlend", &SetAudioSourceParameters::spatialBlend);
}

void SetAudioSourceParameters::onEnable() {
    engine::AudioSource* s = source.get();
    if (!s) return;
    s->setVolume(volume);
    // Clamps to 0..1, so 1.7 becomes 1 and -0.2 becomes 0; the volume above is passed on as it
    // stands.
    s->spatialBlend = spatialBlend < 0 ? 0.f : spatialBlend > 1 ? 1.f : spatialBlend;
}

void SetSoundPitch::describe(engine::TypeBuilder<SetSoundPitch>& t) {
    t.field("soundName", &SetSoundPitch::soundName)
        .field("pitch", &SetSoundPitch::pitch)
        .field("restoreOnDisable", &SetSoundPitch::restoreOnDisable)
        .operation("setPitch", &SetSoundPitch::setPitch);
}

void SetSoundPitch::setPitch(float p) {
    pitch = p;
    assignPitch();
}

void SetSoundPitch::assignPitch() {
    if (AudioManager* audio = AudioManager::Instance()) audio->setPitch(soundName, pitch);
}

void SetSoundPitch::onEnable() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // Has to be read before assignPitch overwrites it, otherwise disabling would restore this
    // component's own pitch.
    originalPitch = audio->getPitch(soundName);
    assignPitch();
}

void SetSoundPitch::onDisable() {
    // Puts the sound back without forgetting this component's own pitch, so enabling it again re-pitches.
    if (!restoreOnDisable) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->setPitch(soundName, originalPitch);
}

void SetSoundVolume::describe(engine::TypeBuilder<SetSoundVolume>& t) {
    t.field("soundName", &SetSoundVolume::soundName)
        .field("volume", &SetSoundVolume::volume)
        .field("restoreOnDisable", &SetSoundVolume::restoreOnDisable)
        .operation("setVolume", &SetSoundVolume::setVolume)
        .operation("ssignVolume", &SetSoundVolume::assignVolume);
}

// originalVolume is left alone, so a later disable still returns to the volume found on enabling.
void SetSoundVolume::setVolume(float p) {
    volume = p;
    assignVolume();
}

void SetSoundVolume::assignVolume() {
    if (AudioManager* audio = AudioManager::Instance()) audio->setVolume(soundName, volume);
}

void SetSoundVolume::onEnable() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    originalVolume = audio->getVolume(soundName);
    assignVolume();
}

void SetSoundVolume::onDisable() {
    if (!restoreOnDisable) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->setVolume(soundName, originalVolume);
}

PP_TYPE_IMPL(FadeAudioSourceVolume)
PP_TYPE_IMPL(SetAudioSourceParameters)
PP_TYPE_IMPL(SetSoundPitch)
PP_TYPE_IMPL(SetSoundVolume)
