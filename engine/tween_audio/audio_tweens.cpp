/*
 * Each function hands Tweens::to a getter, a setter, an end value and a duration, and returns its
 * handle. The source forms test for null first because their lambdas dereference the captured
 * pointer; listenerVolume captures nothing.
 */
#include "engine/tween_audio/audio_tweens.h"

#include "engine/audio/audio_listener.h"

namespace engine::tween {

TweenHandle volume(AudioSource* s, float end, float d) {
    if (!s) return Tweens::missingTarget("volume");
    return Tweens::to(
        s, [s] { return s->volume(); }, [s](float v) { s->setVolume(v); }, end, d);
}

TweenHandle pitch(AudioSource* s, float end, float d) {
    if (!s) return Tweens::missingTarget("pitch");
    return Tweens::to(
        s, [s] { return s->pitch(); }, [s](float v) { s->setPitch(v); }, end, d);
}

TweenHandle listenerVolume(float end, float d) {
    return Tweens::to([] { return AudioListener::volume(); }, [](float v) { AudioListener::setVolume(v); },
                      end, d);
}

}  // namespace engine::tween
