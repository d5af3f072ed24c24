// Built-in visuals of road-sorting agents and coins, made by code under their resource paths: the car
// visual (which builds its body), a vehicle body per kind (roadsort/templates/bodies/<type>: the van,
// police car, pick-up truck, taxi, bullet train, locomotive and wagon, then the ridden ones: bike, motorbike,
// kick scooter, motor scooter and camel, each with its rider, and the walker), the pedestrian visual, the
// city's special pedestrian, a pedestrian body per kind (roadsort/templates/pedestrian_bodies/<type>), a flat
// golden coin, a bus stop's sign on its pole and the pipe a short queue's pedestrians come out of, with their
// count over it; and the meshes accessories give the figures (a captain's coat).
#pragma once

#include <string>
#include <vector>

namespace RoadSort {

struct AgentVisualTemplates {
    static inline const char* const kCarPedestrian = "roadsort/templates/car_pedestrian";
    static inline const char* const kPedestrian = "roadsort/templates/pedestrian";
    static inline const char* const kSpecialPedestrian = "roadsort/templates/special_pedestrian";
    static inline const char* const kCoinVisual = "roadsort/templates/coin_visual";
    static inline const char* const kBusStopView = "roadsort/templates/bus_stop_view";
    static inline const char* const kSpawnPipe = "roadsort/templates/spawn_pipe";
    static inline const char* const kCarBodyPrefix = "roadsort/templates/bodies/";
    static inline const char* const kPedestrianBodyPrefix = "roadsort/templates/pedestrian_bodies/";
    // A mesh for the figure's "Figure" part: the figure in a captain's coat.
    static inline const char* const kCaptainCoatMesh = "roadsort/meshes/captain_coat";

    // The resource paths of the built-in bodies, in registration order (the van first).
    static std::vector<std::string> carBodyPaths();
    static std::vector<std::string> pedestrianBodyPaths();

    static void registerFactories();
};

}  // namespace RoadSort
