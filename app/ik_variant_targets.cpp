/*
 * Picks the position a guide point is to be dragged to by its dynamic type, and gives nullopt when
 * the type or its data offers none.
 */
#include "app/ik_variant_targets.h"

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/Level.h"
#include "game/guidepoints/ik/IKBoneOrientation.h"
#include "game/guidepoints/ik/IKHeadGuidePoint.h"
#include "game/guidepoints/ik/IKMultiGuidePoint.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kMarkerSearchDepth = 15;

// The first marker in the level of each of the guide point's effectors; none when one has no marker.
std::optional<engine::Vector3> meanOfMarkers(Level& level, const IKMultiGuidePoint& point) {
    std::vector<IKBoneOrientation*> markers;
    TransformUtils::findAll<IKBoneOrientation>(&level.transform(), markers, kMarkerSearchDepth, true);
    engine::Vector3 sum;
    for (engine::FullBodyBipedEffector type : point.effectorTypes) {
        // A marker must match the effector type and share the guide point's ik object, so a marker
        // for another rig in the same level is not taken.
        auto found = std::find_if(markers.begin(), markers.end(), [&](const IKBoneOrientation* marker) {
            return marker->effectorType == type && marker->ik.get() == point.ik.get();
        });
        if (found == markers.end()) return std::nullopt;
        sum = sum + (*found)->transform().position();
    }
    // Without effector types the loop finds nothing missing, so this keeps the division below from
    // dividing by zero.
    if (point.effectorTypes.empty()) return std::nullopt;
    // Two markers at x 1 and x 3 give x 2.
    return sum / float(point.effectorTypes.size());
}

}  // namespace

std::optional<engine::Vector3> ikVariantDragTarget(Level& level, GuidePoint& point) {
    if (auto* head = dynamic_cast<IKHeadGuidePoint*>(&point)) {
        const engine::Transform* target = head->targetOrientation.get();
        if (!target) return std::nullopt;
        TouchPlane* plane = head->touchPlane.get();
        // With a touch plane the goal is the target passed through snapToPlane; without one it is
        // the target's own position.
        return plane ? plane->snapToPlane(target->position()) : target->position();
    }
    if (auto* multi = dynamic_cast<IKMultiGuidePoint*>(&point)) return meanOfMarkers(level, *multi);
    return std::nullopt;
}
