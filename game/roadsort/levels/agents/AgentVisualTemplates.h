// Plain built-in visuals of road-sorting agents and coins, made by code under their resource paths: a
// boxy car with four seats, a capsule pedestrian and a flat golden coin.
#pragma once

namespace RoadSort {

struct AgentVisualTemplates {
    static inline const char* const kCarPedestrian = "roadsort/templates/car_pedestrian";
    static inline const char* const kPedestrian = "roadsort/templates/pedestrian";
    static inline const char* const kCoinVisual = "roadsort/templates/coin_visual";

    static void registerFactories();
};

}  // namespace RoadSort
