// The plain built-in board template, made by code under its resource path: a road-sorting board whose grass
// surface spans its cells once the board is scaled to its size.
#pragma once

namespace RoadSort {

struct BoardTemplates {
    static inline const char* const kBoard = "roadsort/templates/board";

    static void registerFactories();
};

}  // namespace RoadSort
