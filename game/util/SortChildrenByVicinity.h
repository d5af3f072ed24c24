// Orders its object's active direct children by their distance from `target`, nearest first; inactive
// children follow in their previous order. Equally distant children end in the reverse of their order.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/Generator.h"

class SortChildrenByVicinity : public Generator {
    PP_TYPE(SortChildrenByVicinity, Generator)
  public:
    engine::Handle<engine::Transform> target;

    void generate() override;

    static void describe(engine::TypeBuilder<SortChildrenByVicinity>& t) {
        t.field("target", &SortChildrenByVicinity::target)
            .operation("generate", &SortChildrenByVicinity::generate);
    }
};
