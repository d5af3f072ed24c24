/*
 * Checks how a cell passes calls on to its occupants: in the order of registration, with a
 * placement question ending at the first refusal. Occupants are registered through the grid, which
 * creates the cell, and those made by add() write to one shared journal that shows who was called
 * and when. Occupants may leave, arrive or be destroyed during such a pass, and once the last live
 * one is unregistered the grid's slot reads as null.
 */
#include "game/grid/Cell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/Grid.h"
#include "tests/game/grid/GridTestSupport.h"

namespace {

using gridtest::Occupant;

// The members are public because the lambdas in the change cases reach them through a CellTest&,
// which a test class derived from it could not do with protected members.
class CellTest : public ::testing::Test {
  public:
    void SetUp() override {
        grid = engine::GameObject::create("Grid")->addComponent<Jam::Grid>();
        grid->gridWidth = grid->gridHeight = 4;
        // The grid refuses occupants until it has a registration, so this must precede the first
        // add().
        grid->resetCellRegistration();
    }
    Occupant* add(const std::string& label) {
        auto* o = engine::GameObject::create(label)->addComponent<Occupant>();
        o->label = label;
        o->journal = &journal;
        grid->registerCellComponent(1, 1, o);
        return o;
    }
    // Usable only while the slot is occupied, since getCell() returns null for an empty one.
    Jam::Cell& cell() { return *grid->getCell(1, 1); }

    engine::LogCapture log;
    engine::Engine engine;
    Jam::Grid* grid = nullptr;
    std::vector<std::string> journal;
};

TEST_F(CellTest, CanPlaceAsksInOrderAndStopsAtTheFirstRefusal) {
    add("a");
    add("b")->allows = false;
    add("c");
    EXPECT_FALSE(cell().canPlace(nullptr, {1, 1}));
    EXPECT_EQ(journal, (std::vector<std::string>{"a asked", "b asked"}));
    // With no occupants there is nobody to refuse, so the answer is yes.
    EXPECT_TRUE(Jam::Cell().canPlace(nullptr, {0, 0}));
}

// Handlers that change the cell they are called from: the iteration runs over the occupants of its start,
// skipping those that left meanwhile and never asking those that arrived.
TEST_F(CellTest, HandlersMayChangeTheCellTheyAreCalledFrom) {
    struct Case {
        const char* name;
        std::function<void(CellTest&, Occupant* a, Occupant* b, Occupant* c)> change;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"first unregisters itself",
         [](CellTest& t, Occupant* a, Occupant*, Occupant*) {
             a->onPlaced = [&t, a] { t.grid->unregisterCellComponent(1, 1, a); };
         },
         {"a placed", "b placed", "c placed"}},
        {"first unregisters the next",
         [](CellTest& t, Occupant* a, Occupant* b, Occupant*) {
             // b is alive but no longer in the cell when its turn comes, so it is passed over.
             a->onPlaced = [&t, b] { t.grid->unregisterCellComponent(1, 1, b); };
         },
         {"a placed", "c placed"}},
        {"first registers a newcomer",
         [](CellTest& t, Occupant* a, Occupant*, Occupant*) { a->onPlaced = [&t] { t.add("late"); }; },
         {"a placed", "b placed", "c placed"}},
        {"middle destroys the last",
         [](CellTest&, Occupant*, Occupant* b, Occupant* c) {
             // The object is destroyed at once, so c is dead before the pass reaches it, although
             // it was never unregistered.
             b->onPlaced = [c] { engine::destroyImmediate(&c->gameObject()); };
         },
         {"a placed", "b placed"}},
        {"everyone leaves, emptying the slot",
         [](CellTest& t, Occupant* a, Occupant* b, Occupant* c) {
             a->onPlaced = [&t, a, b, c] {
                 for (Occupant* o : {a, b, c})
                     t.grid->unregisterCellComponent(1, 1, o);
             };
         },
         {"a placed"}},
    };
    for (const Case& c : cases) {
        // Gives each case a new grid. SetUp() does not touch the journal, so it is cleared
        // separately.
        SetUp();
        journal.clear();
        Occupant* a = add("a");
        Occupant* b = add("b");
        Occupant* last = add("c");
        c.change(*this, a, b, last);
        // Taken from the list and held here because a handler may empty the slot during the call;
        // the shared pointer keeps the cell alive until handlePlaced() returns.
        std::shared_ptr<Jam::Cell> held = grid->registeredCells.back();
        held->handlePlaced(nullptr, {1, 1});
        EXPECT_EQ(journal, c.expected) << c.name;
    }
}

TEST_F(CellTest, PlainOccupantsStayUntilUnregistered) {
    // This occupant is a local variable and not a component on a game object, so it has to be
    // unregistered before it goes out of scope.
    gridtest::PlainOccupant plain;
    grid->registerCellComponent(2, 2, &plain);
    EXPECT_EQ(grid->getCellComponent<gridtest::PlainOccupant>({2, 2}), &plain);
    grid->unregisterCellComponent(2, 2, &plain);
    EXPECT_EQ(grid->getCell(2, 2), nullptr);
}

TEST_F(CellTest, ComponentsAreTheLiveOnesInRegistrationOrder) {
    Occupant* a = add("a");
    Occupant* b = add("b");
    Occupant* c = add("c");
    // b is destroyed without being unregistered, so components() has to leave it out by itself.
    engine::destroyImmediate(&b->gameObject());
    EXPECT_EQ(cell().components(), (std::vector<Jam::CellComponent*>{a, c}));
    EXPECT_FALSE(cell().isEmpty());
    // The last live occupant leaving empties the slot, though a dead one was never unregistered.
    grid->unregisterCellComponent(1, 1, a);
    grid->unregisterCellComponent(1, 1, c);
    EXPECT_EQ(grid->getCell(1, 1), nullptr);
}

}  // namespace
