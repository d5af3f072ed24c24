// A TransformProvider that gives the transform set in content.
#pragma once

#include "engine/scene/handle.h"
#include "game/util/TransformProvider.h"

// Keeps no state besides the handle, which is resolved again at each call.
class SpecificTransformProvider : public TransformProvider {
    PP_TYPE(SpecificTransformProvider, TransformProvider)
  public:
    engine::Handle<engine::Transform> target;

    // Gives null when the handle resolves to nothing, so callers have to test the result.
    engine::Transform* getTransform() override { return target.get(); }

    static void describe(engine::TypeBuilder<SpecificTransformProvider>& t) {
        t.field("target", &SpecificTransformProvider::target);
    }
};
