/*
 * Makes an audio source at the start and then reacts to setPaused(): one component pauses and
 * resumes the source, the other keeps it playing and switches its volume. Both make the source
 * before the base class starts and stop it after the base class has handled the destroy.
 */
#include "game/services/PlaySoundWhileEnabled.h"

#include "engine/math/mathf.h"
#include "game/services/PlaySoundModel.h"

void PlaySoundWhileEnabled::describe(engine::TypeBuilder<PlaySoundWhileEnabled>& t) {
    t.field("sound", &PlaySoundWhileEnabled::sound)
        .field("pitch", &PlaySoundWhileEnabled::pitch)
        .field("volume", &PlaySoundWhileEnabled::volume)
        .field("createDedicatedGameObjectUnderLevel",
               &PlaySoundWhileEnabled::createDedicatedGameObjectUnderLevel);
}

void PlaySoundWhileEnabled::start() {
    if (SoundModel* model = sound.get()) {
        engine::AudioSource* created = model->createAudioSource(
            PlaySoundModel::holderObject(*this, createDedicatedGameObjectUnderLevel), false);
        source = created;
        created->play();
        // Paused only after play(), so that a later unPause() has a started sound to resume.
        if (onlyWhenTouchMoving) created->pause();
        if (pitch > 0 && !engine::mathf::approximately(pitch, 0)) created->setPitch(pitch);
        // 0 means "not set" here, so unlike in PlaySoundModel a volume of 0 does not mute the
        // source.
        if (volume > 0 && !engine::mathf::approximately(volume, 0)) created->setVolume(volume);
    }
    // Comes last so that a setPaused() made during the base start already finds the source.
    DoWhileEnabled::start();
}

void PlaySoundWhileEnabled::onDestroy() {
    DoWhileEnabled::onDestroy();
    // A source on a dedicated object is not destroyed with this component's object, so it has to
    // be stopped explicitly.
    if (engine::AudioSource* s = source.get()) s->stop();
    source = nullptr;
}

void PlaySoundWhileEnabled::setPaused(bool b) {
    engine::AudioSource* s = source.get();
    if (!s) return;
    if (b)
        s->pause();
    else
        s->unPause();
}

void SetSoundVolumeWhileEnabled::describe(engine::TypeBuilder<SetSoundVolumeWhileEnabled>& t) {
    t.field("sound", &SetSoundVolumeWhileEnabled::sound)
        .field("volumeWhenEnabled", &SetSoundVolumeWhileEnabled::volumeWhenEnabled)
        .field("volumeWhenDisabled", &SetSoundVolumeWhileEnabled::volumeWhenDisabled);
}

void SetSoundVolumeWhileEnabled::start() {
    if (SoundModel* model = sound.get()) {
        engine::AudioSource* created = model->createAudioSource(gameObject(), false);
        source = created;
        created->play();
        // Silent by default until setPaused(false) raises the volume.
        created->setVolume(volumeWhenDisabled);
    }
    DoWhileEnabled::start();
}

void SetSoundVolumeWhileEnabled::onDestroy() {
    DoWhileEnabled::onDestroy();
    if (engine::AudioSource* s = source.get()) s->stop();
    source = nullptr;
}

void SetSoundVolumeWhileEnabled::setPaused(bool b) {
    // Only the volume changes, so the sound moves on while paused and does not resume where it was
    // left.
    if (engine::AudioSource* s = source.get()) s->setVolume(b ? volumeWhenDisabled : volumeWhenEnabled);
}

PP_TYPE_IMPL(PlaySoundWhileEnabled)
PP_TYPE_IMPL(SetSoundVolumeWhileEnabled)
