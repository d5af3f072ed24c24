/*
 * Builds children at known distances from a target, runs the sorter and compares the resulting
 * sibling order by name. The names carry the creation index, so an expected list reads as a
 * permutation of the input distances.
 */
#include "game/util/SortChildrenByVicinity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

class SortChildrenByVicinityTest : public ::testing::Test {
  protected:
    // Children of a sorter at the given distances along x from a target at the origin; a negative
    // distance makes an inactive child at that distance.
    SortChildrenByVicinity* build(const std::vector<float>& distances) {
        engine::GameObject* parent = engine::GameObject::create("Parent");
        for (size_t k = 0; k < distances.size(); ++k) {
            engine::GameObject* child =
                engine::GameObject::create("c" + std::to_string(k), &parent->transform());
            // The sign is only a marker for inactive: -0.5 places the child at x = 0.5 and the
            // next line switches it off.
            child->transform().setPosition({distances[k] < 0 ? -distances[k] : distances[k], 0, 0});
            if (distances[k] < 0) child->setActive(false);
        }
        auto* sorter = parent->addComponent<SortChildrenByVicinity>();
        sorter->target = &engine::GameObject::create("Target")->transform();
        return sorter;
    }
    // Lists the children in sibling order, inactive ones included.
    static std::vector<std::string> order(const SortChildrenByVicinity* sorter) {
        std::vector<std::string> names;
        for (const engine::Transform* child : sorter->transform().children())
            names.push_back(child->gameObject().name());
        return names;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(SortChildrenByVicinityTest, NearestFirstThenByIncreasingDistance) {
    SortChildrenByVicinity* sorter = build({5.0f, 1.0f, 3.0f});
    sorter->generate();
    EXPECT_EQ(order(sorter), (std::vector<std::string>{"c1", "c2", "c0"}));
}

TEST_F(SortChildrenByVicinityTest, DistancesLessThanAUnitApartStillOrder) {
    // 1.9, 1.1 and 1.5 all truncate to 1, and 0.2 and 0.7 to 0. A comparison that cut the
    // difference down to an integer would treat them as ties.
    SortChildrenByVicinity* sorter = build({1.9f, 1.1f, 1.5f, 0.2f, 0.7f});
    sorter->generate();
    EXPECT_EQ(order(sorter), (std::vector<std::string>{"c3", "c4", "c1", "c2", "c0"}));
}

TEST_F(SortChildrenByVicinityTest, InactiveChildrenFollowInTheirPreviousOrder) {
    // c2 is nearer than c0 (0.1 against 0.5), yet c0 stays ahead of it: distance counts for the
    // active children, here c3 at 2 and c1 at 4.
    SortChildrenByVicinity* sorter = build({-0.5f, 4.0f, -0.1f, 2.0f});
    sorter->generate();
    EXPECT_EQ(order(sorter), (std::vector<std::string>{"c3", "c1", "c0", "c2"}));
}

TEST_F(SortChildrenByVicinityTest, EquallyDistantChildrenEndReversed) {
    SortChildrenByVicinity* sorter = build({2.0f, 2.0f, 1.0f});
    sorter->generate();
    EXPECT_EQ(order(sorter), (std::vector<std::string>{"c2", "c1", "c0"}));
    // A tie is reversed on each run, so sorting again is not neutral: c1, c0 from the first run
    // become c0, c1 in the second.
    sorter->generate();
    EXPECT_EQ(order(sorter), (std::vector<std::string>{"c2", "c0", "c1"}));
}

}  // namespace
