/*
 * Turns an enable, a start or a scene event into a call on the audio manager, at once or from a
 * task that waits first. In the delayed components the enable leads to playSound(), which plays
 * directly or starts a coroutine that ends in the same play. Sound, voice and vibration settings
 * are read at the moment of the play, so a change made during the wait still takes effect.
 */
#include "game/services/PlaySound.h"

#include "engine/time/time.h"
#include "game/services/AudioManager.h"
#include "game/services/PlaySoundModel.h"
#include "game/services/VibrationManager.h"

namespace {

// Fetched at each use instead of being kept, as Instance() can return null. Callers test the
// result, so without a manager the sound is skipped and the rest of the method still runs.
AudioManager* audio() {
    return AudioManager::Instance();
}

}  // namespace

void PlaySound::describe(engine::TypeBuilder<PlaySound>& t) {
    t.field("soundName", &PlaySound::soundName)
        .field("delay", &PlaySound::delay)
        .operation("playSound", &PlaySound::playSound)
        .operation("playSoundWithDelayBetweenPlays", &PlaySound::playSoundWithDelayBetweenPlays);
}

void PlaySound::playSound() {
    // A delay of 0 plays inside this call, because waitSeconds would put the sound off to the next
    // frame even for 0.
    if (delay != 0)
        startTask(doPlayAfterDelay());
    else
        play();
}

void PlaySound::playSoundWithDelayBetweenPlays(float minSpacing) {
    // The stamp moves when a sound plays, not when it is asked for, so a request still waiting out
    // its delay does not hold back the next one. With a spacing of 0.5 and a last play at 10.0, a
    // call at 10.5 is dropped and one at 10.75 goes through.
    if (engine::Time::time() - playTimestamp > minSpacing) playSound();
}

void PlaySound::play() {
    // Set before the manager is looked up, so a play without a manager counts for the spacing too.
    playTimestamp = engine::Time::time();
    if (AudioManager* manager = audio()) manager->play(soundName, 0);
}

engine::Task PlaySound::doPlayAfterDelay() {
    co_await engine::waitSeconds(delay);
    play();
}

void PlayPunchSound::describe(engine::TypeBuilder<PlayPunchSound>& t) {
    t.field("delay", &PlayPunchSound::delay)
        .field("vibrate", &PlayPunchSound::vibrate)
        .operation("playSound", &PlayPunchSound::playSound);
}

void PlayPunchSound::playSound() {
    if (delay != 0)
        startTask(doPlayAfterDelay());
    else
        play();
}

void PlayPunchSound::play() {
    playTimestamp = engine::Time::time();
    if (AudioManager* manager = audio()) manager->playPunch();
    // Outside the manager test: the vibration comes even when no audio manager exists.
    if (vibrate) VibrationManager::vibrateGuidePointImpact();
}

engine::Task PlayPunchSound::doPlayAfterDelay() {
    co_await engine::waitSeconds(delay);
    play();
}

void PlayTalkingSound::describe(engine::TypeBuilder<PlayTalkingSound>& t) {
    t.field("delay", &PlayTalkingSound::delay).operation("playSound", &PlayTalkingSound::playSound);
}

void PlayTalkingSound::playSound() {
    startTask(doPlay());
}

engine::Task PlayTalkingSound::doPlay() {
    co_await engine::waitSeconds(delay);  // a delay of 0 still waits for the next frame
    if (AudioManager* manager = audio()) manager->playTalkingSound();
}

void PlaySwooshSound::describe(engine::TypeBuilder<PlaySwooshSound>& t) {
    t.operation("playSound", &PlaySwooshSound::playSound);
}

void PlaySwooshSound::playSound() {
    startTask(doPlay());
}

engine::Task PlaySwooshSound::doPlay() {
    co_await engine::nextFrame();
    if (AudioManager* manager = audio()) manager->playSwoosh();
}

void PlayMusicalNoteSound::describe(engine::TypeBuilder<PlayMusicalNoteSound>& t) {
    t.field("vibrate", &PlayMusicalNoteSound::vibrate)
        .operation("playSound", &PlayMusicalNoteSound::playSound);
}

void PlayMusicalNoteSound::playSound() {
    if (AudioManager* manager = audio()) manager->playMusicalNote();
    if (vibrate) VibrationManager::vibrateGuidePointImpact();
}

void PlayPlacementSound::describe(engine::TypeBuilder<PlayPlacementSound>& t) {
    t.field("vibrate", &PlayPlacementSound::vibrate);
}

// The enable is the one trigger here; unlike PlayMusicalNoteSound, this component registers no
// playSound operation for scene events.
void PlayPlacementSound::onEnable() {
    if (AudioManager* manager = audio()) manager->playPlacement();
    if (vibrate) VibrationManager::vibrateGuidePointImpact();
}

void PlayPopsSound::describe(engine::TypeBuilder<PlayPopsSound>& t) {
    t.field("delay", &PlayPopsSound::delay);
}

void PlayPopsSound::start() {
    // The stamp begins at 0, so a first start at game time 1.0 is silent (1.0 is not above 1.25)
    // and moves the stamp to 1.0; the next start sounds only after 2.25.
    const float now = engine::Time::time();
    if (now > lastTimePopsPlayed + kSpacing)
        if (AudioManager* manager = audio()) manager->play("Pops", delay);
    lastTimePopsPlayed = now;
}

void PlayVoiceSound::describe(engine::TypeBuilder<PlayVoiceSound>& t) {
    t.field("voice", &PlayVoiceSound::voice)
        .field("delay", &PlayVoiceSound::delay)
        .operation("playSound", &PlayVoiceSound::playSound);
}

void PlayVoiceSound::playSound() {
    if (delay != 0)
        startTask(doPlayAfterDelay());
    else
        play();
}

void PlayVoiceSound::play() {
    AudioManager* manager = audio();
    // Tested after the delay, so muting the voices during the wait still silences this one.
    if (!manager || manager->voicesMuted) return;
    // Finds the sound name through the PP_ENUM table: VoiceSound::Gasp gives "Gasp". An enum value
    // without a table entry matches nothing and stays silent.
    for (const auto& [value, name] : engine::EnumNames<VoiceSound>::names())
        if (value == voice) manager->play(name, 0);
}

engine::Task PlayVoiceSound::doPlayAfterDelay() {
    co_await engine::waitSeconds(delay);
    play();
}

void PlayVoiceOver::describe(engine::TypeBuilder<PlayVoiceOver>& t) {
    t.field("key", &PlayVoiceOver::key)
        .field("delay", &PlayVoiceOver::delay)
        .field("createDedicatedGameObjectUnderLevel", &PlayVoiceOver::createDedicatedGameObjectUnderLevel);
}

void PlayVoiceOver::onEnable() {
    startTask(doPlayAfterDelay());
}

engine::Task PlayVoiceOver::doPlayAfterDelay() {
    if (delay > 0) co_await engine::waitSeconds(delay);
    // Called for its side effect, the new object under the level; the returned reference is not
    // needed. When the owner sits in no level, nothing is created.
    if (createDedicatedGameObjectUnderLevel) PlaySoundModel::holderObject(*this, true);
}

PP_TYPE_IMPL(PlaySound)
PP_TYPE_IMPL(PlayPunchSound)
PP_TYPE_IMPL(PlayTalkingSound)
PP_TYPE_IMPL(PlaySwooshSound)
PP_TYPE_IMPL(PlayMusicalNoteSound)
PP_TYPE_IMPL(PlayPlacementSound)
PP_TYPE_IMPL(PlayPopsSound)
PP_TYPE_IMPL(PlayVoiceSound)
PP_TYPE_IMPL(PlayVoiceOver)
