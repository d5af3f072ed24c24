// 1 while the drawn line is blocked by a collider, else 0.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"
#include "game/kit/DrawLineRendererBetween.h"

// Polls the line's colliding flag on each call and stores nothing, so the value jumps between 0
// and 1 with no ramp. An unset or dead lineRenderer handle reads as 0, just like a line that
// touches nothing.
class LineRendererCollisionProgressProvider : public ProgressProvider {
    PP_TYPE(LineRendererCollisionProgressProvider, ProgressProvider)
  public:
    engine::Handle<DrawLineRendererBetween> lineRenderer;

    static void describe(engine::TypeBuilder<LineRendererCollisionProgressProvider>& t) {
        t.field("lineRenderer", &LineRendererCollisionProgressProvider::lineRenderer);
    }

    float getProgress() override {
        const DrawLineRendererBetween* line = lineRenderer.get();
        return line && line->colliding ? 1.f : 0.f;
    }
};
