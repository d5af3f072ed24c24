// The vehicles the player has unlocked, stored by name; the Van needs no unlocking.
#pragma once

#include <memory>

#include "game/core/PersistedStringList.h"
#include "game/roadsort/levels/CarBodyType.h"

namespace RoadSort {

class RoadCityManager {
  public:
    static inline const char* kUnlockedCarBodiesKey = "RoadSort.UnlockedCarBodies";

    static bool isCarBodyUnlocked(CarBodyType body);
    // Stores the vehicle once and writes the list at once; the Van is never stored.
    static void unlockCarBodyType(CarBodyType body);

  private:
    static PersistedStringList& unlocked();
};

}  // namespace RoadSort
