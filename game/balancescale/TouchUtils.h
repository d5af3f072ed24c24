// Touch distances over lists of touchables.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace BalanceScale {

class TouchUtils {
  public:
    // The distance alone: the nearest point is dropped and lastClosestPosition is left as it was.
    template <class T>
    static float getDistanceToTouch(engine::Vector2 screenPosition, T& obj) {
        engine::Vector3 closest;
        return obj.getTouchDistance(screenPosition, closest);
    }

    template <class T>
    static std::vector<float> getDistancesToTouch(engine::Vector2 screenPosition,
                                                  const std::vector<T*>& objects) {
        std::vector<float> out;
        out.reserve(objects.size());
        for (T* obj : objects)
            out.push_back(getDistanceToTouch(screenPosition, *obj));
        return out;
    }

    // The nearest object strictly closer than maxDistance; the earlier one on equal distances; none when
    // none qualifies.
    template <class T>
    static T* getClosest(engine::Vector2 screenPosition, const std::vector<T*>& objects, float maxDistance) {
        T* best = nullptr;
        float bestDistance = maxDistance;
        for (T* obj : objects) {
            if (!obj) continue;
            const float distance = getDistanceToTouch(screenPosition, *obj);
            if (distance < bestDistance) {
                best = obj;
                bestDistance = distance;
            }
        }
        return best;
    }

    template <class T>
    static std::vector<T*> combineTouchables(const std::vector<T*>& objs, T* obj) {
        std::vector<T*> out(objs);
        out.push_back(obj);
        return out;
    }

    template <class T, class... More>
    static std::vector<T*> combineTouchables(const std::vector<T*>& first, const More&... more) {
        std::vector<T*> out(first);
        (out.insert(out.end(), more.begin(), more.end()), ...);
        return out;
    }
};

}  // namespace BalanceScale
