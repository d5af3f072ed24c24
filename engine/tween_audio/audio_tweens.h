// Tween shortcuts on sound: an AudioSource's volume and pitch, and the listener's master volume. (Each
// family of engine objects has its shortcuts in a module of its own; see engine/tween_ui/ui_tweens.h.)
//
// Source tweens are bound to the source (their target): checked alive before every read and write
// whatever the safe mode, they end silently once it is destroyed and are found by Tweens::kill(source).
// A null source logs "Tween: <shortcut> has no target" and gives an empty handle. The source clamps what
// is written (volume 0..1, pitch -3..3), so an overshooting ease stops at the limits.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace engine::tween {

TweenHandle volume(AudioSource* source, float end, float duration);
TweenHandle pitch(AudioSource* source, float end, float duration);

// AudioListener::volume, which belongs to the engine rather than a component: the tween has no target (give
// it one with setTarget to tie it to a component) and ends with the engine that drives it.
TweenHandle listenerVolume(float end, float duration);

}  // namespace engine::tween
