/*
 * Checks that Ray normalises its direction, so the parameter of getPoint is a distance in world
 * units.
 */
#include "engine/math/ray.h"

#include <gtest/gtest.h>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

TEST(Ray, DirectionIsNormalisedOnConstruction) {
    const Ray r({1, 2, 3}, {0, 0, 10});
    EXPECT_EQ(r.direction, Vector3::forward());
    EXPECT_EQ(r.getPoint(2.5f), Vector3(1, 2, 5.5f));
    // Negative distances are allowed and reach behind the origin.
    EXPECT_EQ(r.getPoint(-1.0f), Vector3(1, 2, 2));
    EXPECT_EQ(Ray({0, 0, 0}, {3, 4, 0}).direction, Vector3(0.6f, 0.8f, 0));
    EXPECT_EQ(Ray().direction, Vector3::forward());
}

}  // namespace
}  // namespace engine
