/*
 * Measures how far a piece is from the level's last touch by projecting the piece to the screen,
 * so that both points are in the same space.
 */
#include "game/grid/TouchPoint.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "game/core/InputManager.h"
#include "game/util/TransformUtils.h"

namespace PuzzleCore {

void TouchPoint::awake() {
    level = TransformUtils::findParent<Level>(&transform(), true);
}

float TouchPoint::getTouchDistanceToControlPoint() const {
    const engine::Camera* camera = engine::Camera::main();
    const Vimbel::InputManager* hub = level ? level->inputManager.get() : nullptr;
    // The largest float makes a piece that can't be measured lose any comparison for the nearest
    // one.
    if (!camera || !hub) return std::numeric_limits<float>::max();
    const engine::Vector3 screen = camera->worldToScreenPoint(transform().position());
    // The projected depth is dropped; only x and y count.
    return (engine::Vector2{screen.x, screen.y} - hub->endTouch).magnitude();
}

}  // namespace PuzzleCore

PP_TYPE_IMPL(PuzzleCore::TouchPoint)
