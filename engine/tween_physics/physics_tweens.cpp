/*
 * Builds a gravity tween whose captureless lambdas call Physics afresh at each read and write.
 */
#include "engine/tween_physics/physics_tweens.h"

#include "engine/physics/physics.h"

namespace engine::tween {

TweenHandle gravity(Vector3 end, float d) {
    return Tweens::to([] { return Physics::gravity(); }, [](Vector3 g) { Physics::setGravity(g); }, end, d);
}

}  // namespace engine::tween
