// The grab rule of the small grid puzzles: of the shapes that are not flying back, the one with the block
// nearest to the touch on screen, nearer than kGrabDistancePixels; on equal distances the earlier shape in
// the list wins. A shape without a view has no blocks and is passed over.
#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace MoveIn {

inline constexpr float kGrabDistancePixels = 500;

template <class Shape>
Shape* findShapeToGrab(const std::vector<engine::Handle<Shape>>& shapes) {
    Shape* best = nullptr;
    float bestDistance = kGrabDistancePixels;
    for (const engine::Handle<Shape>& handle : shapes) {
        Shape* shape = handle.get();
        if (!shape || shape->movingBack) continue;
        const auto* view = shape->view.get();
        if (!view) continue;
        for (const auto& block : view->blocks) {
            const auto* b = block.get();
            if (!b) continue;
            const float d = b->getTouchDistanceToControlPoint();
            if (d < bestDistance) {
                best = shape;
                bestDistance = d;
            }
        }
    }
    return best;
}

}  // namespace MoveIn
