/*
 * Spawns characters on a hexagon level, runs simulated time and checks which behaviour each one is
 * in, where it stands and when it is gone. The fixture puts a level, a castle and a hand-made
 * template in place before a test; the tests then spawn through the level and read the behaviour
 * manager's current behaviour by its dynamic type. Effects of spawning, walking and destroying
 * show up only after frames have run, so the order of spawn, step and check matters. Characters
 * walk towards higher z, and both the waiting rule and the attack distance are tested along that
 * axis.
 */
#include "game/hexa/HexaCharacter.h"

#include "game/hexa/HexaCharacterBehaviors.h"
#include "game/hexa/HexaLevel.h"
#include "game/hexa/HexaPrefRefs.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using namespace Hexa;
using Hexa::ColumnData;

// A hexagon level around the fixture's board, with a castle at z = 10 and a character template made in
// code; characters are spawned through the level as the board's clears do.
class HexaCharacterTest : public hexatest::HexaBoardTest {
  protected:
    // The order matters: the castle, the character template and the level record are in place
    // before step(10), because the level starts its board within those frames. The fixed seed
    // makes any scattering of spawns repeat from run to run.
    void SetUp() override {
        HexaBoardTest::SetUp();
        engine::GameObject* levelObject = engine::GameObject::create("HexaLevel");
        level = levelObject->addComponent<HexaLevel>();
        engine::GameObject* castleObject = engine::GameObject::create("Castle", &levelObject->transform());
        castleObject->transform().setPosition({0, 0, 10});
        castle = castleObject->addComponent<Castle>();
        // With the castle at z = 10, a character on its line stops to attack at about z = 8.5.
        castle->distanceToApproach = 1.5f;
        level->castle = castle;
        game->transform().setParent(&levelObject->transform(), false);
        refs = levelObject->addComponent<HexaPrefRefs>();
        refs->character = makeCharacterTemplate();
        level->random = engine::Random(3);
        content.write("levels/map_1", record(flowerCells()));
        step(10);  // the level has started its board
        // The board's build stands the castle beyond its far edge; these tests want it at z = 10.
        castle->transform().setPosition({0, 0, 10});
    }

    // The template is inactive, so it does not take part in the level itself. The manager gets its
    // character and its five behaviours assigned by hand, since no prefab does it here.
    static engine::GameObject* makeCharacterTemplate() {
        engine::GameObject* t = engine::GameObject::createInactive("HexaCharacter");
        auto* character = t->addComponent<HexaCharacter>();
        auto* manager = t->addComponent<HexaCharacterBehaviorManager>();
        manager->character = character;
        manager->idleBehavior = t->addComponent<HexaCharacterIdleBehavior>();
        manager->walkStraightBehavior = t->addComponent<HexaCharacterWalkStraightBehavior>();
        manager->walkToCastleBehavior = t->addComponent<HexaCharacterWalkToCastleBehavior>();
        manager->attackCastleBehavior = t->addComponent<HexaCharacterAttackCastleBehavior>();
        manager->attackEnemyBehavior = t->addComponent<HexaCharacterAttackEnemyBehavior>();
        return t;
    }

    // Relies on the level appending new characters: the last entry is the one just spawned. The
    // handle must still be live, as the raw pointer is used at once.
    engine::GameObject* spawnAt(engine::Vector3 at) {
        level->spawnCharacter(at);
        engine::GameObject* made = level->characters.back().get();
        made->transform().setPosition(at);  // exactly here, whatever the spawn's spacing did
        return made;
    }
    static HexaCharacterBehavior* current(engine::GameObject* character) {
        return character->getComponent<HexaCharacterBehaviorManager>()->currentBehavior.get();
    }
    // Also false while the manager has no current behaviour, because a dynamic_cast of null gives
    // null.
    template <class T>
    static bool is(engine::GameObject* character) {
        return dynamic_cast<T*>(current(character)) != nullptr;
    }

    HexaLevel* level = nullptr;
    Castle* castle = nullptr;
    HexaPrefRefs* refs = nullptr;
};

TEST_F(HexaCharacterTest, ANeighbourAheadAtHalfAUnitLetsOneWalkCloserMakesItWait) {
    // The two gaps sit on either side of the limit: at exactly 0.5 the one behind still walks, at
    // 0.49 it waits. Both stand at the same x and y, so their distance is just the gap in z.
    for (float gap : {0.5f, 0.49f}) {
        // The pair of the round before would otherwise still count as neighbours.
        level->clearCharacters();
        engine::GameObject* ahead = spawnAt({0, 1, gap});
        step();
        ahead->getComponent<HexaCharacterBehaviorManager>()->enable(
            ahead->getComponent<HexaCharacterAttackCastleBehavior>());  // holds still
        // The step before may have carried it forward, so the gap is set again once it no longer
        // walks.
        ahead->transform().setPosition({0, 1, gap});
        engine::GameObject* behind = spawnAt({0, 1, 0});
        step();
        EXPECT_EQ(is<HexaCharacterWalkStraightBehavior>(behind), gap >= 0.5f) << gap;
        EXPECT_EQ(is<HexaCharacterIdleBehavior>(behind), gap < 0.5f) << gap;
    }
}

TEST_F(HexaCharacterTest, AttackStartsInsideTheCastleDistanceAndTheOneBehindStaysIdle) {
    engine::GameObject* first = spawnAt({0, 1, 7.f});
    // A raw pointer would dangle if the character were destroyed while time runs; the handle turns
    // null instead, and the test stops there before using it.
    const engine::Handle<engine::GameObject> firstHandle(first);
    step(2);
    ASSERT_TRUE(firstHandle.get());
    EXPECT_TRUE(is<HexaCharacterWalkStraightBehavior>(first));
    // 0.25 units a second: 1.5 units from the castle after 6 s.
    runSeconds(5.8f);
    // 5.8 s at 0.25 units a second is 1.45 units, so it stands near z = 8.45, just short of 8.5.
    // The next 0.4 s adds up to 0.1 and takes it over the line.
    ASSERT_TRUE(firstHandle.get());
    EXPECT_TRUE(is<HexaCharacterWalkStraightBehavior>(first));
    runSeconds(0.4f);
    EXPECT_TRUE(is<HexaCharacterAttackCastleBehavior>(first));
    const float stopped = first->transform().position().z;
    // 0.45 is under the half unit at which a character waits, and the one ahead no longer moves,
    // so the second has to stay idle for the whole 5 s.
    engine::GameObject* second = spawnAt({0, 1, stopped - 0.45f});
    runSeconds(5.f);
    EXPECT_TRUE(is<HexaCharacterIdleBehavior>(second));
    EXPECT_FLOAT_EQ(first->transform().position().z, stopped);
    EXPECT_NEAR(second->transform().position().z, stopped - 0.45f, 1e-5f);
}

TEST_F(HexaCharacterTest, SpawnsAreSpreadAndCappedOldestFirst) {
    level->spawnCharacter({0, 1, 0});
    // The same spot a second time: this one has to be moved aside by at least kCloseDistance.
    level->spawnCharacter({0, 1, 0});
    ASSERT_EQ(level->characters.size(), 2u);
    EXPECT_GE((level->characters[0]->transform().position() - level->characters[1]->transform().position())
                  .magnitude(),
              HexaLevel::kCloseDistance);
    // Held by handle because the cap drops this character from the list; 2 + 205 spawns make 207,
    // more than the level keeps.
    const engine::Handle<engine::GameObject> oldest = level->characters.front();
    for (int k = 0; k < 205; ++k)
        level->spawnCharacter({float(k % 20), 1, float(k / 20)});
    EXPECT_EQ(level->characters.size(), HexaLevel::kMaxCharacters);
    // The list shrinks at once, but the dropped object is checked only after a frame has let its
    // destruction take effect.
    step();
    EXPECT_EQ(oldest.get(), nullptr);
}

TEST_F(HexaCharacterTest, CharactersAreGoneWhenTheBoardEnds) {
    game->loadGame();
    game->playGame();
    for (int k = 0; k < 4; ++k)
        level->spawnCharacter({float(k), 1, 5});
    // A copy of the handles, since the level empties its own list when the board ends and the
    // objects could no longer be looked up there.
    std::vector<engine::Handle<engine::GameObject>> made = level->characters;
    game->backToHome();
    step();
    EXPECT_TRUE(level->characters.empty());
    for (const auto& handle : made)
        EXPECT_EQ(handle.get(), nullptr);
}

// The cells of a clear fly off the far edge and become characters there, one every 0.05 s from 0.5 s
// after the clear starts.
TEST_F(HexaCharacterTest, AClearsCellsBecomeCharactersBeyondTheFarEdge) {
    ASSERT_EQ(generator->bottomCellList.size(), 7u);
    // Plays a player's drop without input: a pooled piece is filled, listed in the holder and made
    // the current column over the wanted cell. All of this must be set before putColumnInHolder,
    // which takes the piece and its target from the controller.
    const auto drop = [&](int row, int col, std::vector<ColumnData> groups) {
        HexaColumn* piece = pool->getHexaColumn();
        piece->initColumn();
        piece->cellHoder = holder;
        piece->createColumn({std::move(groups)});
        holder->hexaColumnList.emplace_back(piece);
        controller->currentHexaColumn = piece;
        controller->currentHitBottomCell = boardCell(row, col);
        controller->putColumnInHolder();
    };
    // Four cells and then six of the same colour on neighbouring cells merge into a group of ten,
    // which clears and gives the ten characters counted below.
    drop(1, 0, {{1, 4}});
    drop(0, 0, {{1, 6}});
    runSeconds(0.65f + 0.47f);  // the transfer, then most of the first flight
    EXPECT_TRUE(level->characters.empty());
    // Now about 0.53 s into the clear, past the first arrival at 0.5 s but before the second at
    // 0.55 s.
    runSeconds(0.06f);
    EXPECT_EQ(level->characters.size(), 1u);
    // About 0.98 s into the clear; the tenth cell arrives at 0.5 + 9 * 0.05 = 0.95 s.
    runSeconds(0.45f);
    ASSERT_EQ(level->characters.size(), 10u);
    const float farEdge = boardCell(1, 0)->transform().position().z;
    for (const auto& character : level->characters) {
        const engine::Vector3 at = character->transform().position();
        EXPECT_NEAR(at.y, 1, 1e-4f);
        // The wide tolerance allows for spawns scattered off one another and for the distance the
        // earlier ones have already walked.
        EXPECT_NEAR(at.z, farEdge + 2, 0.8f);
    }
}

}  // namespace
