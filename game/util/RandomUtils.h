// Random numbers from two sources side by side: the engine's global random state for float ranges and
// vectors, and generator objects for integer draws (seedable: pass one, or use the shared rand()). Seeded
// callers use only the generator objects.
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/random/float_range.h"
#include "engine/random/random.h"
#include "game/util/IntVec2.h"

class RandomUtils {
  public:
    // The shared generator (seeded from a new Guid, so Guid::seedSource pins it; tests may assign it).
    static engine::Random& rand();

    // Engine float ranges, both ends included.
    static float getRange(float fromInclusive, float toExclusive);
    static float getRange(engine::Vector2 v) { return getRange(v.x, v.y); }
    static float getRandom(const engine::FloatRange& range) { return range.randomValue(); }
    // From fromInclusive up to toExclusive (fromInclusive when the range is empty).
    static int getRange(int fromInclusive, int toExclusive, engine::Random* generator = nullptr);
    static int getRange(IntVec2 i) { return getRange(i.x, i.y); }
    // Each component in -1..1.
    static engine::Vector3 getRandomVector3();
    // Each component of v times its own value in -1..1.
    static engine::Vector3 getRandomVector3(engine::Vector3 v);
    // True with a chance of 1 in `sides`, from the shared generator.
    static bool dieToss(int sides);
    static bool coinToss(engine::Random* generator = nullptr);
    // 0 .. sides - 1.
    static int diceToss(int sides, engine::Random* generator = nullptr);
};
