/*
 * Sends float draws to the engine's global state and integer draws to a generator, the shared one
 * unless the caller passes its own. Each draw advances its source, so adding or reordering calls
 * changes later results under the same seed.
 */
#include "game/util/RandomUtils.h"

#include "engine/random/rand.h"

engine::Random& RandomUtils::rand() {
    static engine::Random shared;
    return shared;
}

float RandomUtils::getRange(float fromInclusive, float toExclusive) {
    return engine::Rand::range(fromInclusive, toExclusive);
}

int RandomUtils::getRange(int fromInclusive, int toExclusive, engine::Random* generator) {
    return (generator ? *generator : rand()).next(fromInclusive, toExclusive);
}

engine::Vector3 RandomUtils::getRandomVector3() {
    const float x = engine::Rand::range(-1.0f, 1.0f);
    const float y = engine::Rand::range(-1.0f, 1.0f);
    const float z = engine::Rand::range(-1.0f, 1.0f);
    return {x, y, z};
}

engine::Vector3 RandomUtils::getRandomVector3(engine::Vector3 v) {
    // Three values are drawn even where a component of v is 0.
    const engine::Vector3 r = getRandomVector3();
    return {v.x * r.x, v.y * r.y, v.z * r.z};
}

bool RandomUtils::dieToss(int sides) {
    // The upper bound is excluded: 6 sides give 0 to 5, one of which is true.
    return rand().next(0, sides) == 0;
}

bool RandomUtils::coinToss(engine::Random* generator) {
    return (generator ? *generator : rand()).next(0, 2) == 0;
}

int RandomUtils::diceToss(int sides, engine::Random* generator) {
    return (generator ? *generator : rand()).next(0, sides);
}
