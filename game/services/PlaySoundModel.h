// Plays a sound model on an audio source of its own when its object is enabled, after `delay` seconds of
// game time when that is not 0 (a task of its object: deactivating the object during the delay cancels
// the play). The source is made at the first play, from `soundModel` or, with additional models, from one
// of them all picked at random then; later plays replay that same source. With
// createDedicatedGameObjectUnderLevel the source sits on a new object under the level, so it outlives
// this object and ends with the level. Volume and pitch of -1 keep the model's own.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/services/SoundModel.h"

class PlaySoundModel : public engine::Behaviour {
    PP_TYPE(PlaySoundModel, engine::Behaviour)
  public:
    engine::AssetRef<SoundModel> soundModel;
    std::vector<engine::AssetRef<SoundModel>> additionalSoundModels;
    float delay = 0;
    bool createDedicatedGameObjectUnderLevel = true;
    // Game time of the last play.
    float playTimestamp = 0;
    engine::Handle<engine::AudioSource> source;
    float volume = -1;
    float pitch = -1;

    static void describe(engine::TypeBuilder<PlaySoundModel>& t);

    // The object that carries the audio source of `owner`: a new empty object under the owner's level
    // when `dedicated` is set and the owner sits in a level, otherwise the owner's own object.
    static engine::GameObject& holderObject(engine::Behaviour& owner, bool dedicated);

    virtual void playSound();
    void playSoundWithDelayBetweenPlays(float minSpacing);

    // After `fadeDelay` seconds, tweens the source's volume to `target` over `duration` seconds; the
    // component's volume becomes `target` at once. Without a source the tween writes nothing.
    void fadeTo(float target, float duration, float fadeDelay);
    void fadeToWithLongDuration(float target) { fadeTo(target, 3, 0); }
    void fadeOut(float duration) { fadeTo(0, duration, 0); }
    // As fadeTo, for the pitch.
    void setPitch(float target, float duration, float pitchDelay);

  protected:
    void onEnable() override { playSound(); }
    virtual void play(engine::AudioSource* playedSource);

  private:
    engine::Task doPlaySoundAfterDelay();
    void play();
    engine::SequenceHandle tweenSource(float target, float duration, float tweenDelay,
                                       float (engine::AudioSource::*get)() const,
                                       void (engine::AudioSource::*set)(float));

    engine::SequenceHandle volumeTween_;
    engine::SequenceHandle pitchTween_;
};
