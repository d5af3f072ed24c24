/*
 * Builds one audio source from a sound model at the first play, then replays, fades and re-pitches
 * it. The enable and scene events come in through playSound(), pass the optional wait and end in
 * play(), which stamps the time, makes the source if there is none and starts it. The volume and
 * pitch fields shape a new source, while the tweens act on the existing one; fadeTo() and
 * setPitch() touch both, so a source made later begins at the target.
 */
#include "game/services/PlaySoundModel.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/util/RandomUtils.h"

void PlaySoundModel::describe(engine::TypeBuilder<PlaySoundModel>& t) {
    t.field("soundModel", &PlaySoundModel::soundModel)
        .field("additionalSoundModels", &PlaySoundModel::additionalSoundModels)
        .field("delay", &PlaySoundModel::delay)
        .field("createDedicatedGameObjectUnderLevel", &PlaySoundModel::createDedicatedGameObjectUnderLevel)
        .field("volume", &PlaySoundModel::volume)
        .field("pitch", &PlaySoundModel::pitch)
        .operation("playSound", &PlaySoundModel::playSound)
        .operation("playSoundWithDelayBetweenPlays", &PlaySoundModel::playSoundWithDelayBetweenPlays)
        .operation("fadeToWithLongDuration", &PlaySoundModel::fadeToWithLongDuration)
        .operation("fadeOut", &PlaySoundModel::fadeOut);
}

engine::GameObject& PlaySoundModel::holderObject(engine::Behaviour& owner, bool dedicated) {
    // Each dedicated call creates another object, so call this once per source. An owner named
    // "Door" gets an object named "Door Sound".
    if (dedicated)
        if (Level* level = TransformExtensionsPR::findLevelParent(&owner.transform()))
            return *engine::GameObject::create(owner.gameObject().name() + " Sound", &level->transform());
    return owner.gameObject();
}

void PlaySoundModel::playSound() {
    if (delay != 0)
        startTask(doPlaySoundAfterDelay());
    else
        play();
}

void PlaySoundModel::playSoundWithDelayBetweenPlays(float minSpacing) {
    if (engine::Time::time() - playTimestamp > minSpacing) playSound();
}

engine::Task PlaySoundModel::doPlaySoundAfterDelay() {
    co_await engine::waitSeconds(delay);
    play();
}

void PlaySoundModel::play() {
    playTimestamp = engine::Time::time();
    if (!source) {
        SoundModel* model = soundModel.get();
        if (!additionalSoundModels.empty()) {
            // The main model joins the list once; this test keeps it from being appended again,
            // which would raise its odds. With main model A and additional B and C, the list
            // becomes B, C, A.
            const bool listed = std::any_of(additionalSoundModels.begin(), additionalSoundModels.end(),
                                            [&](const auto& ref) { return ref.get() == model; });
            // An unset main model does not join the draw, so it cannot pick silence.
            if (!listed && model) additionalSoundModels.push_back(soundModel);
            const int count = int(additionalSoundModels.size());
            // The upper bound must be exclusive: with three models the valid indices are 0 to 2,
            // and 3 would read past the end.
            model = additionalSoundModels[size_t(RandomUtils::getRange(0, count))].get();
        }
        if (model) {
            engine::AudioSource* created =
                model->createAudioSource(holderObject(*this, createDedicatedGameObjectUnderLevel), false);
            // 0 counts as a set value, so a volume of 0 makes a silent source; only negative
            // values are passed over.
            if (volume >= 0) created->setVolume(volume);
            if (pitch >= 0) created->setPitch(pitch);
            source = created;
        }
    }
    // The handle is still empty when no model was set; the overload then does nothing, and the
    // next play tries again.
    play(source.get());
}

void PlaySoundModel::play(engine::AudioSource* playedSource) {
    if (playedSource) playedSource->play();
}

engine::SequenceHandle PlaySoundModel::tweenSource(float target, float duration, float tweenDelay,
                                                   float (engine::AudioSource::*get)() const,
                                                   void (engine::AudioSource::*set)(float)) {
    // The lambdas go through a handle and fetch the source at each call, so a tween that finds no
    // component or source reads 0 and writes nothing. A source made while the tween runs is picked
    // up from then on.
    engine::Handle<PlaySoundModel> self(this);
    engine::TweenHandle tween = engine::Tweens::to(
        this,
        [self, get] {
            const engine::AudioSource* s = self ? self->source.get() : nullptr;
            return s ? (s->*get)() : 0.f;
        },
        [self, set](float v) {
            if (engine::AudioSource* s = self ? self->source.get() : nullptr) (s->*set)(v);
        },
        target, duration);
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    // The interval precedes the tween: a delay of 2 and a duration of 3 reach the target after 5
    // seconds.
    sequence.setTarget(this).appendInterval(tweenDelay).append(tween);
    return sequence;
}

void PlaySoundModel::fadeTo(float target, float duration, float fadeDelay) {
    volume = target;
    // Ends the previous fade first, or both would write the volume of the same source. Pitch has
    // its own handle, so a fade leaves a running pitch change alone.
    volumeTween_.kill();
    volumeTween_ = tweenSource(target, duration, fadeDelay, &engine::AudioSource::volume,
                               &engine::AudioSource::setVolume);
}

void PlaySoundModel::setPitch(float target, float duration, float pitchDelay) {
    pitch = target;
    pitchTween_.kill();
    pitchTween_ = tweenSource(target, duration, pitchDelay, &engine::AudioSource::pitch,
                              &engine::AudioSource::setPitch);
}

PP_TYPE_IMPL(PlaySoundModel)
