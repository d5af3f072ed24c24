/*
 * Checks the pools for board cells, cells and stacks: what they hold after initPool(), in which
 * order they hand objects out, and in what state. An object passes from the pool to the caller and
 * back, and the tests compare pointers to see whether it was reused or newly made. The starting
 * amounts have to be set before initPool(), which reads them to fill the lists.
 */
#include "game/hexa/PoolManager.h"

#include <set>

#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using hexatest::HexaBoardTest;

class PoolManagerTest : public HexaBoardTest {};

// The second cell is given back first and must come out first; a pool working as a stack would
// return them the other way round.
TEST_F(PoolManagerTest, HandsObjectsOutFirstInFirstOut) {
    pool->initBottomCellAmount = 2;
    pool->initPool();
    Hexa::BottomCell* first = pool->getBottomCell();
    Hexa::BottomCell* second = pool->getBottomCell();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    pool->removeBottomCell(second);
    pool->removeBottomCell(first);
    EXPECT_EQ(pool->getBottomCell(), second);
    EXPECT_EQ(pool->getBottomCell(), first);
}

// One cell is ready and three are taken, so two are made on demand. All three join the list when
// given back, and the next three calls return the same pointers in the same order.
TEST_F(PoolManagerTest, GrowsBeyondItsFirstSizeAndReusesWhatCameBack) {
    pool->initHexCellAmount = 1;
    pool->initPool();
    std::vector<Hexa::HexaCell*> taken;
    for (int k = 0; k < 3; ++k)
        taken.push_back(pool->getHexaCell());
    EXPECT_EQ(std::set<Hexa::HexaCell*>(taken.begin(), taken.end()).size(), 3u);
    for (Hexa::HexaCell* c : taken)
        pool->removeHexaCell(c);
    EXPECT_EQ(pool->hexaCellPools.size(), 3u);
    for (Hexa::HexaCell* c : taken)
        EXPECT_EQ(pool->getHexaCell(), c) << "no new copy while the list holds enough";
}

TEST_F(PoolManagerTest, PooledObjectsAreInactiveUnderThePoolParentAtRest) {
    // The three amounts differ, so a list filled with another kind's amount would show in the
    // sizes.
    pool->initBottomCellAmount = 2;
    pool->initHexCellAmount = 3;
    pool->initHexaColumnAmount = 4;
    pool->initPool();
    EXPECT_EQ(pool->bottomCellPools.size(), 2u);
    EXPECT_EQ(pool->hexaCellPools.size(), 3u);
    EXPECT_EQ(pool->hexaColumnPools.size(), 4u);
    for (const auto& h : pool->hexaColumnPools) {
        EXPECT_FALSE(h->gameObject().activeSelf());
        EXPECT_EQ(h->transform().parent(), pool->poolParent.get());
    }
}

// Each kind, taken, moved, given back and taken again, comes out active, without parent, at the origin
// with scale one.
TEST_F(PoolManagerTest, ObjectsComeOutActiveAtTheOriginWithScaleOne) {
    // Hides the type of a pooled object behind Component, so one loop can test all three pools.
    // Each put casts down without a check, which holds only because it receives what the get of
    // the same entry returned.
    struct Kind {
        const char* name;
        std::function<engine::Component*()> get;
        std::function<void(engine::Component*)> put;
    };
    const std::vector<Kind> kinds = {
        {"board cell", [&] { return pool->getBottomCell(); },
         [&](engine::Component* c) { pool->removeBottomCell(static_cast<Hexa::BottomCell*>(c)); }},
        {"cell", [&] { return pool->getHexaCell(); },
         [&](engine::Component* c) { pool->removeHexaCell(static_cast<Hexa::HexaCell*>(c)); }},
        {"stack", [&] { return pool->getHexaColumn(); },
         [&](engine::Component* c) { pool->removeHexaColumn(static_cast<Hexa::HexaColumn*>(c)); }},
    };
    pool->initPool();  // amounts of 0: everything is made on demand
    engine::GameObject* elsewhere = engine::GameObject::create("Elsewhere");
    elsewhere->transform().setLocalPosition({5, 5, 5});
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        engine::Component* object = kind.get();
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->gameObject().activeSelf());
        EXPECT_EQ(object->transform().parent(), nullptr);
        // Changes the parent, position, scale and rotation, all away from their rest values, so a
        // reset that leaves one out fails below.
        object->transform().setParent(&elsewhere->transform(), false);
        object->transform().setLocalPosition({1, 2, 3});
        object->transform().setLocalScale({2, 2, 2});
        object->transform().setLocalEulerAngles({0, 90, 0});
        kind.put(object);
        EXPECT_FALSE(object->gameObject().activeSelf());
        engine::Component* again = kind.get();
        // The pool was empty before the return, so the next object must be this one; a new copy
        // would make the checks that follow meaningless.
        ASSERT_EQ(again, object);
        EXPECT_TRUE(again->gameObject().activeSelf());
        EXPECT_EQ(again->transform().parent(), nullptr);
        EXPECT_EQ(again->transform().localPosition(), engine::Vector3::zero());
        EXPECT_EQ(again->transform().localScale(), engine::Vector3::one());
        EXPECT_EQ(again->transform().localRotation(), engine::Quaternion::identity());
    }
}

// If the second return were stored as well, the list would hold one pointer twice and two callers
// would share a stack. The size stays 1, and the second request gets a different object.
TEST_F(PoolManagerTest, GivingAnObjectBackTwiceNeverHandsItOutTwice) {
    pool->initPool();
    Hexa::HexaColumn* column = pool->getHexaColumn();
    pool->removeHexaColumn(column);
    pool->removeHexaColumn(column);
    EXPECT_EQ(pool->hexaColumnPools.size(), 1u);
    Hexa::HexaColumn* first = pool->getHexaColumn();
    Hexa::HexaColumn* second = pool->getHexaColumn();
    EXPECT_EQ(first, column);
    EXPECT_NE(second, column);
}

}  // namespace
