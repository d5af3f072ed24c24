// Plain built-in templates of the car-road mechanic, made by code under their resource paths: the bus (a
// physics body with a box collider and a three-seat body), the entrance view (an arrow), the exit view
// (an arch with two gates) and a crash's short-lived explosion.
#pragma once

namespace RoadSort {

struct CarRoadTemplates {
    static inline const char* const kBus = "roadsort/templates/car_road_bus";
    static inline const char* const kEntranceView = "roadsort/templates/car_road_entrance";
    static inline const char* const kExitView = "roadsort/templates/car_road_exit";
    static inline const char* const kExplosion = "roadsort/templates/car_road_explosion";

    // The bus's body, as its box collider's transform gives it (width, height, length).
    static constexpr float kBusWidth = 0.7f;
    static constexpr float kBusHeight = 0.6f;
    static constexpr float kBusLength = 1.0f;
    static constexpr int kBusSeats = 3;
    // The bus's floor below its object: the car roads lie below the level's origin (the first at -0.17).
    static constexpr float kBusFloor = -0.16f;

    static void registerFactories();
};

}  // namespace RoadSort
