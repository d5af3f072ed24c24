/*
 * Switches the shadow's renderer by how far its up axis leans from vertical: off at awake, then
 * judged again in each late update.
 */
#include "game/roadsort/levels/agents/LevelGroundShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace RoadSort {

void LevelGroundShadow::describe(engine::TypeBuilder<LevelGroundShadow>& t) {
    t.field("maxTilt", &LevelGroundShadow::maxTilt);
}

bool LevelGroundShadow::liesFlat(const engine::Vector3& up) const {
    constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
    // Authored tilts outside 0..90 degrees mean "always" or "never"; clamped so the cosine stays meaningful.
    const float tilt = std::clamp(std::isfinite(maxTilt) ? maxTilt : 0.0f, 0.0f, 90.0f);
    // For a unit vector, up.y is the cosine of its lean. With maxTilt 20 the limit is about 0.940,
    // so 15 degrees (0.966) shows and 30 (0.866) hides. The small slack absorbs rounding at the
    // limit.
    return up.y >= std::cos(tilt * kDegreesToRadians) - 1e-6f;
}

void LevelGroundShadow::awake() {
    if (engine::Renderer* shadow = gameObject().getComponent<engine::Renderer>()) shadow->setEnabled(false);
}

void LevelGroundShadow::lateUpdate() {
    engine::Renderer* shadow = gameObject().getComponent<engine::Renderer>();
    if (!shadow) return;
    const bool show = liesFlat(transform().up());
    if (shadow->enabled() != show) shadow->setEnabled(show);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::LevelGroundShadow)
