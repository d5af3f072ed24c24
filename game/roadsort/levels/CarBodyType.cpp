/*
 * Turns body types into their PP_ENUM names by scanning the list in order, with "Unknown" for a
 * value that has no entry.
 */
#include "game/roadsort/levels/CarBodyType.h"

namespace RoadSort {

const char* carBodyTypeName(CarBodyType type) {
    for (const auto& [value, name] : engine::EnumNames<CarBodyType>::names())
        if (value == type) return name;
    return "Unknown";
}

const char* pedestrianBodyTypeName(PedestrianBodyType type) {
    for (const auto& [value, name] : engine::EnumNames<PedestrianBodyType>::names())
        if (value == type) return name;
    return "Unknown";
}

}  // namespace RoadSort
