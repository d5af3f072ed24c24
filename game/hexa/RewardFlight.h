// The flight of three coins or stars from a point of the board to a counter of the HUD: the three
// objects start at the screen point of the board point (pulled one unit toward the camera), then follow
// a 20-point arc in their parent's space, 0.1 s apart, and hide when they land. The arc bends 100 units
// to the lower side of the line in its first half and 100 to the upper side in its second. A flight
// starts only when the third object of the last one has landed.
#pragma once

#include <array>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Hexa {

struct RewardFlight {
    static constexpr int kPointsPerHalf = 10;
    static constexpr float kBend = 100;
    static constexpr float kStagger = 0.1f;

    // The screen point of `position` seen through the camera.
    static engine::Vector3 worldToCanvasPosition(const engine::Camera& camera, engine::Vector3 position);
    static engine::Vector3 betweenP(engine::Vector3 start, engine::Vector3 end, float percent);
    // Makes the three flying objects from `source` under `parent`, at scale 1 and hidden.
    static std::array<engine::Handle<engine::RectTransform>, 3> makeObjects(const engine::GameObject& source,
                                                                            engine::Transform& parent);
    // Fills `arcPoint` and `midlePoint` and starts the flight; false (nothing happens) while the last
    // flight's third object is still flying or something is missing.
    static bool spawn(const std::array<engine::Handle<engine::RectTransform>, 3>& objects,
                      const engine::RectTransform* target, engine::Vector3 spawnPos, float duration,
                      std::vector<engine::Vector3>& arcPoint, engine::Vector3& midlePoint);
};

}  // namespace Hexa
