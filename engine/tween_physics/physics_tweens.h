// Tween shortcut on the physics world's gravity. (Each family of engine objects has its shortcuts in a
// module of its own; see engine/tween_ui/ui_tweens.h.)
//
// Gravity belongs to the current engine's physics world, so the tween has no target: give it one with
// setTarget to tie it to a component (safe mode then ends it with that component). It ends with the
// engine that drives it. Each write goes through Physics::setGravity, so bodies feel the new value from
// the next fixed step.
#pragma once

#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace engine::tween {

TweenHandle gravity(Vector3 end, float duration);

}  // namespace engine::tween
