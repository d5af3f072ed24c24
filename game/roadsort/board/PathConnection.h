// A link between two consecutive parts of a drawn road. The road's group makes and owns it; the board
// lists it while it is registered.
#pragma once

#include "engine/scene/handle.h"
#include "game/roadsort/board/DrawablePath.h"

namespace RoadSort {

struct PathConnection {
    engine::Handle<DrawablePath> pathA;
    engine::Handle<DrawablePath> pathB;
};

}  // namespace RoadSort
