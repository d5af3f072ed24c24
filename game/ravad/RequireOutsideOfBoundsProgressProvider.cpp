#include "game/ravad/RequireOutsideOfBoundsProgressProvider.h"

#include <algorithm>
#include <cmath>

#include "game/util/TransformUtils.h"

namespace {
constexpr float kOnZone = 1e-10f;
constexpr float kNoSum = 1e-6f;
}  // namespace

void RequireOutsideOfBoundsProgressProvider::describe(
    engine::TypeBuilder<RequireOutsideOfBoundsProgressProvider>& t) {
    t.field("target", &RequireOutsideOfBoundsProgressProvider::target);
}

void RequireOutsideOfBoundsProgressProvider::initialize() {
    bounds = TransformUtils::getBoundsFromTransform(transform());
}

float RequireOutsideOfBoundsProgressProvider::getProgress() {
    const engine::BoxCollider* box = target.get();
    // The zone is taken when the level starts; nothing is measured before.
    if (!box || !isInitialized()) return 0;
    const float largest = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    if (!(largest > 0)) {
        // A zone of no size holds no box: the box counts as out, with nothing to measure against.
        faults_.warnOnce(*this, "RequireOutsideOfBoundsProgressProvider zone has no size");
        return 1;
    }
    int inside = 0;
    float sum = 0;
    for (const engine::Vector3& corner : TransformUtils::getBoundsCorners(box->bounds())) {
        const float sqr = bounds.sqrDistance(corner);
        if (sqr < kOnZone) {
            ++inside;
        } else {
            sum += std::sqrt(sqr);
        }
    }
    if (inside == 0) return 1;
    if (std::fabs(sum) < kNoSum) return 0;
    return sum * 0.125f / largest;
}

PP_TYPE_IMPL(RequireOutsideOfBoundsProgressProvider)
