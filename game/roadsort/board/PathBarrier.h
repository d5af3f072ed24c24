// A strip of barrier lines along a path provider, beside a bus-stop line.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/random/float_range.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/roadsort/board/GridPathProvider.h"

namespace RoadSort {

class PathBarrier : public engine::Behaviour {
    PP_TYPE_NAMED(PathBarrier, engine::Behaviour, "RoadSort.PathBarrier")
  public:
    static void describe(engine::TypeBuilder<PathBarrier>& t) {
        t.field("pathProvider", &PathBarrier::pathProvider)
            .field("sideOffset", &PathBarrier::sideOffset)
            .field("linePrefab", &PathBarrier::linePrefab)
            .field("color", &PathBarrier::color)
            .field("drawBack", &PathBarrier::drawBack);
    }

    engine::Handle<GridPathProvider> pathProvider;
    float sideOffset = 0.0f;
    engine::AssetRef<engine::GameObject> linePrefab;
    Common::ColorType color = Common::ColorType::Yellow;
    engine::FloatRange limitScale{0.25f, 1.0f};
    bool drawBack = false;
};

}  // namespace RoadSort
