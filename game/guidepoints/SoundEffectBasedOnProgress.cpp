/*
 * Ties an audio source's playback to a progress value. start() creates the source and a listener
 * that stores its reports in lastProgress; update() then compares the playback position with that
 * value each frame and lets setAudioPlaying() resume or pause the source.
 */
#include "game/guidepoints/SoundEffectBasedOnProgress.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/ProgressListener.h"
#include "game/services/SoundModel.h"

void SoundEffectBasedOnProgress::describe(engine::TypeBuilder<SoundEffectBasedOnProgress>& t) {
    using Self = SoundEffectBasedOnProgress;
    t.field("soundModel", &Self::soundModel)
        .field("progressProvider", &Self::progressProvider)
        .field("scale", &Self::scale)
        .operation("onProgressChange", &Self::onProgressChange)
        .operation("setAudioPlaying", &Self::setAudioPlaying);
}

void SoundEffectBasedOnProgress::start() {
    if (!progressProvider) return;
    SoundModel* model = soundModel.get();
    if (!model) {
        engine::Log::error("SoundEffectBasedOnProgress on " + gameObject().name() + " needs a soundModel");
        return;
    }
    engine::AudioSource* source = model->createAudioSource(gameObject(), false);
    if (!source) return;
    audioSource = source;
    ProgressListener* listener = gameObject().addComponent<ProgressListener>();
    listener->progressProvider = progressProvider;
    listener->offset = 1;
    listener->multiplier = -1;
    listener->listeners.addListener([this](float value) { onProgressChange(value); }, this);
    progressListener = listener;
    const engine::AudioClip* clip = source->clip.get();
    const float length = clip ? clip->length : 0.0f;
    // For a 4 s clip and scale 1 this is 0.25, so a report of 0.3 lets the sound run to about 1.2
    // s. A missing or empty clip gives 0, which also avoids dividing by zero.
    normalizedTimeScale = length > 0 ? scale / length : 0.0f;
    // Playback is begun and paused at once, so that later changes need only unPause and pause;
    // audioPlaying must match this paused state.
    source->play();
    source->pause();
    audioPlaying = false;
}

void SoundEffectBasedOnProgress::update() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    setAudioPlaying(source->time() * normalizedTimeScale < lastProgress);
}

void SoundEffectBasedOnProgress::setAudioPlaying(bool playing) {
    // Called every frame by update(), so the source is touched only when the state changes.
    if (playing == audioPlaying) return;
    audioPlaying = playing;
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (playing)
        source->unPause();
    else
        source->pause();
}

PP_TYPE_IMPL(SoundEffectBasedOnProgress)
