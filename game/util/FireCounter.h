// The fire counter of the trigger-event behaviours: without fireOnlyOnce every attempt fires (and counts);
// with it only the first one does.
#pragma once

inline bool tryFire(int& fireCount, bool fireOnlyOnce) {
    if (!fireOnlyOnce) {
        ++fireCount;
        return true;
    }
    if (fireCount != 0) return false;
    fireCount = 1;
    return true;
}
