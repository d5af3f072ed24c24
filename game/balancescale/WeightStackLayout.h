// One prepared arrangement of a packed stack's sub-columns: where the sub-column of each size stands.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/balancescale/WeightSize.h"

namespace BalanceScale {

class WeightPackingStack;

// The packer picks a layout by its sizes, so the order of the orientations is part of what makes
// it match.
class WeightStackLayout : public engine::Behaviour {
    PP_TYPE_NAMED(WeightStackLayout, engine::Behaviour, "BalanceScale.WeightStackLayout")
  public:
    static constexpr float kMoveSeconds = 0.25f;

    // Only the transform's position is used; its rotation and scale do not reach the column.
    struct WeightStackOrientation {
        WeightSize size = WeightSize::Unknown;
        engine::Handle<engine::Transform> transform;
        static void describe(engine::StructBuilder<WeightStackOrientation>& b) {
            b.field("size", &WeightStackOrientation::size)
                .field("transform", &WeightStackOrientation::transform);
        }
    };

    // When a size is listed twice, its first entry gives the place.
    std::vector<WeightStackOrientation> orientations;
    engine::TweenHandle animateTween;

    static void describe(engine::TypeBuilder<WeightStackLayout>& t) {
        t.field("orientations", &WeightStackLayout::orientations);
    }

    // With animate the columns slide for kMoveSeconds; otherwise they jump to their places at
    // once.
    void layoutStacks(const std::vector<WeightPackingStack*>& stacks, bool animate);
    // Each size once, in order of first occurrence.
    std::vector<WeightSize> getSizes() const;
    // Null when the size is not listed or its transform no longer exists.
    engine::Transform* getStackOrientation(WeightSize size) const;
};

}  // namespace BalanceScale
