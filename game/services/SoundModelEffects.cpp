/*
 * Drives PlaySoundModel components from a tween and from end-of-frame tasks. The tick component
 * passes each tween value to handleValue, which compares it with the threshold kept in
 * lastTickValue. The fade and pitch components wait for the end of the frame, then hand target,
 * duration and delay to the model. Models are looked up through handles at the moment of use, and
 * an empty handle means that nothing happens.
 */
#include "game/services/SoundModelEffects.h"

void PlaySoundModelTickRepeatedlyUsingEase::describe(
    engine::TypeBuilder<PlaySoundModelTickRepeatedlyUsingEase>& t) {
    t.field("ease", &PlaySoundModelTickRepeatedlyUsingEase::ease)
        .field("duration", &PlaySoundModelTickRepeatedlyUsingEase::duration)
        .field("sound", &PlaySoundModelTickRepeatedlyUsingEase::sound)
        .field("tickPeriod", &PlaySoundModelTickRepeatedlyUsingEase::tickPeriod);
}

void PlaySoundModelTickRepeatedlyUsingEase::start() {
    // The callback holds a handle instead of a bare pointer, so a tween step arriving after the
    // component is gone does nothing.
    engine::Handle<PlaySoundModelTickRepeatedlyUsingEase> self(this);
    engine::Tweens::toValue(0, 1, duration,
                            [self](float value) {
                                if (self) self->handleValue(value);
                            })
        .setEase(ease)
        .setTarget(this);
}

void PlaySoundModelTickRepeatedlyUsingEase::handleValue(float value) {
    if (value <= lastTickValue + tickPeriod) return;
    // Advances by one period instead of jumping to the value, so a leap is caught up on later
    // steps. With a period of 0.05, a step from 0 to 0.12 ticks once and stores 0.05; a next step
    // to 0.13 ticks again and stores 0.10. Ticks still owed when the tween ends are not played.
    lastTickValue += tickPeriod;
    if (PlaySoundModel* model = sound.get()) model->playSound();
}

void FadeSoundEffect::describe(engine::TypeBuilder<FadeSoundEffect>& t) {
    t.field("soundModel", &FadeSoundEffect::soundModel)
        .field("volume", &FadeSoundEffect::volume)
        .field("delay", &FadeSoundEffect::delay)
        .field("duration", &FadeSoundEffect::duration);
}

engine::Task FadeSoundEffect::doFade() {
    // The model is looked up after this wait, so one destroyed in the meantime is skipped.
    co_await engine::endOfFrame();
    if (PlaySoundModel* model = soundModel.get()) model->fadeTo(volume, duration, delay);
}

void SetSoundModelPitch::describe(engine::TypeBuilder<SetSoundModelPitch>& t) {
    t.field("soundModel", &SetSoundModelPitch::soundModel)
        .field("pitch", &SetSoundModelPitch::pitch)
        .field("delay", &SetSoundModelPitch::delay)
        .field("duration", &SetSoundModelPitch::duration);
}

engine::Task SetSoundModelPitch::doSetPitch() {
    co_await engine::endOfFrame();
    if (PlaySoundModel* model = soundModel.get()) model->setPitch(pitch, duration, delay);
}

PP_TYPE_IMPL(PlaySoundModelTickRepeatedlyUsingEase)
PP_TYPE_IMPL(FadeSoundEffect)
PP_TYPE_IMPL(SetSoundModelPitch)
