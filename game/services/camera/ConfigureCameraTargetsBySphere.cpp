/*
 * Builds a ring of child objects as the camera's targets, so that framing them frames the whole
 * circle.
 */
#include "game/services/camera/ConfigureCameraTargetsBySphere.h"

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/util/PrefabUtils.h"

void ConfigureCameraTargetsBySphere::awake() {
    const float r = 0.5f * transform().localScale().x;
    const engine::Vector3 centre = transform().position();
    std::vector<engine::Handle<engine::GameObject>> points;
    for (int i = 0; i < count; ++i) {
        const float angle = float(i) * 360.0f / float(count) * engine::mathf::Deg2Rad;
        engine::GameObject* point = PrefabUtils::newGameObject(&transform(), "CameraObject");
        // Placed in world space after parenting, so the parent's scale does not enlarge the radius
        // again. With count 6 the points are 60 degrees apart; with count 0 the loop, and its
        // division, never runs.
        point->transform().setPosition(centre + engine::Vector3{r * std::cos(angle), 0, r * std::sin(angle)});
        points.emplace_back(point);
    }
    CameraMultiTargetDefinition* d = definition.get();
    if (!d) return;
    d->cameraGameObjects = std::move(points);
    d->setPadding({0.5f, 0.5f, 4, 3});
}

PP_TYPE_IMPL(ConfigureCameraTargetsBySphere)
