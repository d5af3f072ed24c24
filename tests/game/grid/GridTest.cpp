/*
 * Checks the two jobs of the grid: converting between world positions and cells, and keeping track
 * of which occupants are in which cell. The conversions rest on the pitch, which is cell size plus
 * gap, on the number of cells and on the object's position at the middle of the grid. The registry
 * consists of slots, read by getCell(), and of registeredCells, a list of created cells that
 * outlasts both an emptied slot and a reset. resetCellRegistration() must run before the first
 * occupant is registered.
 */
#include "game/grid/Grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/game/grid/GridTestSupport.h"

namespace {

using engine::Vector3;
using gridtest::Occupant;
using gridtest::OtherOccupant;

class GridTest : public ::testing::Test {
  protected:
    Jam::Grid& makeGrid(float cellSize, float gapSize, int width, int height, Vector3 at = {}) {
        auto* object = engine::GameObject::create("Grid");
        object->transform().setPosition(at);
        auto* grid = object->addComponent<Jam::Grid>();
        grid->cellSize = cellSize;
        grid->gapSize = gapSize;
        grid->gridWidth = width;
        grid->gridHeight = height;
        // Done last, when width and height are final; without it registerCellComponent() refuses
        // occupants.
        grid->resetCellRegistration();
        return *grid;
    }
    Occupant* occupant(const char* name = "Occupant") {
        return engine::GameObject::create(name)->addComponent<Occupant>();
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(GridTest, CellCoordRoundsHalfToEvenAndNeverClamps) {
    const Jam::Grid& grid = makeGrid(1, 0, 10, 10);
    struct Case {
        float x;
        int expected;
    };
    // The first centre is at x = -4.5, so x + 4.5 is what gets rounded: -4.0 gives 0.5 and cell 0,
    // -3.0 gives 1.5 and cell 2, -2.0 gives 2.5 and again cell 2. At the far end 5.0 gives 9.5 and
    // cell 10, one past the last, as nothing is clamped.
    for (const Case& c :
         {Case{-4.5f, 0}, {-4.0f, 0}, {-3.0f, 2}, {-2.0f, 2}, {-5.0f, 0}, {-6.0f, -2}, {5.0f, 10}})
        EXPECT_EQ(grid.getCellCoord({c.x, 7.0f, 0.5f}).x, c.expected) << "x = " << c.x;
    EXPECT_EQ(grid.getHoveredCell({-3.0f, 0, 0}), grid.getCellCoord({-3.0f, 0, 0}));
}

TEST_F(GridTest, TheCellMappingRoundsAsRoundToIntDoesAtEveryScale) {
    const Jam::Grid& grid = makeGrid(1, 0, 10, 10);
    const Jam::Grid::CellCoordMapper cells = grid.cellCoordMapper();
    // The first cell's centre sits at x = -4.5: q = x + 4.5.
    std::vector<float> qs;
    // The large bases sit where floats grow coarse: from 4194304 (2^22) neighbours are 0.5 apart,
    // from 2^23 there are no fractions left, and 3.0e9 is beyond a 32-bit int. Around each base
    // the half is tried together with its two neighbouring floats, because a tie and a near tie
    // can round differently.
    for (float base : {0.0f, 1.0f, 2.0f, 7.0f, 1000.0f, 4194303.0f, 4194304.0f, 8388607.0f, 3.0e9f})
        for (float q : {base, base + 0.5f, base - 0.5f, std::nextafter(base + 0.5f, 0.0f),
                        std::nextafter(base + 0.5f, 1e10f), base + 0.25f, base - 0.75f}) {
            qs.push_back(q);
            // The mirrored values cover ties and limits below zero.
            qs.push_back(-q);
        }
    for (float q : qs) {
        // For large q this subtraction is itself rounded, so the expected cell is worked out from
        // x and the mapper's own fields and not from q.
        const float x = q - 4.5f;
        // What the mapping computes before rounding.
        const float expected = (x - cells.lowX - cells.pitch / 2.0f) / cells.pitch;
        EXPECT_EQ(cells({x, 0, 0}).x, engine::mathf::roundToInt(expected)) << "x = " << x;
        EXPECT_EQ(cells({x, 0, 0}), grid.getCellCoord({x, 0, 0}));
    }
}

TEST_F(GridTest, DefaultGridCentreOfTheFirstCellConvertsBack) {
    const Vector3 origin{3.0f, 2.0f, -1.0f};
    const Jam::Grid& grid = makeGrid(1.0f, 0.1f, 10, 10, origin);
    const Vector3 centre = grid.getWorldCellPosition(0, 0, true, true);
    // The pitch is 1.1 and ten cells span 11, so the corner is 5.5 from the object; half a pitch
    // further in gives -5.5 + 0.55 = -4.95.
    EXPECT_NEAR(centre.x, origin.x - 4.95f, 1e-5f);
    EXPECT_FLOAT_EQ(centre.y, origin.y);
    EXPECT_NEAR(centre.z, origin.z - 4.95f, 1e-5f);
    EXPECT_EQ(grid.getCellCoord(centre), IntVec2(0, 0));
    // Neither direction stops at the edge of the grid: (-2, 12) survives the round trip as well.
    for (IntVec2 cell : {IntVec2{3, 7}, IntVec2{9, 9}, IntVec2{-2, 12}})
        EXPECT_EQ(grid.getCellCoord(grid.getWorldCellPosition(cell, true, true)), cell);

    // The third argument chooses between the centre of the cell and its low corner, the fourth
    // between counting from the grid's corner and counting from the object.
    const Vector3 corner = grid.getWorldCellPosition(0, 0, false, true);
    EXPECT_NEAR(corner.x, origin.x - 5.5f, 1e-5f);
    EXPECT_NEAR(corner.z, origin.z - 5.5f, 1e-5f);
    // Measured from the object instead of from the corner.
    const Vector3 fromObject = grid.getWorldCellPosition(1, 2, false, false);
    EXPECT_NEAR(fromObject.x, origin.x + 1.1f, 1e-5f);
    EXPECT_NEAR(fromObject.z, origin.z + 2.2f, 1e-5f);
}

TEST_F(GridTest, PositionsFarOffTheGridSaturate) {
    const Jam::Grid& grid = makeGrid(1, 0, 10, 10);
    const float huge = std::numeric_limits<float>::max();
    // Both coordinates are beyond the range of an int, so they must end at its limits; converting
    // such a float directly would be undefined.
    EXPECT_EQ(grid.getCellCoord({huge, 0, -huge}), IntVec2(INT32_MAX, INT32_MIN));
    EXPECT_EQ(grid.getCellCoord({1e12f, 0, -1e12f}), IntVec2(INT32_MAX, INT32_MIN));
    // A point far left of the corner still has its pivot inside its cell, without looping to get there.
    const engine::Vector2 far = grid.getCellPivotVector({-1e30f, 0, 1e30f});
    // The range is half open, since a pivot of 0.5 would belong to the next cell. At this distance
    // a float no longer resolves single cells, so only the range can be checked.
    EXPECT_GE(far.x, -0.5f);
    EXPECT_LT(far.x, 0.5f);
    const IntVec2 pivot = grid.getCellPivot({-1e30f, 0, 1e30f});
    EXPECT_GE(pivot.x, -1);
    EXPECT_LE(pivot.x, 1);
}

TEST_F(GridTest, PivotsInsideTheCell) {
    const Jam::Grid& grid = makeGrid(1, 0, 10, 10);
    // The corner is at -5: x = -2.75 lies exactly a quarter into cell 2.
    EXPECT_EQ(grid.getCellPivot({-2.75f, 0, -2.5f}), IntVec2(0, 0));
    // One float step to the left falls short of the quarter and changes the pivot from 0 to -1, so
    // the quarter itself counts as the middle.
    EXPECT_EQ(grid.getCellPivot({std::nextafter(-2.75f, -10.0f), 0, -2.5f}), IntVec2(-1, 0));
    // x = -2.1 is 0.9 into its cell and gives 1; z = -2.9 is 0.1 into its cell and gives -1.
    EXPECT_EQ(grid.getCellPivot({-2.1f, 0, -2.9f}), IntVec2(1, -1));

    // 0.3 of a pitch right of a centre, inside the grid and left of its corner.
    const Jam::Grid& wide = makeGrid(1.0f, 0.1f, 10, 10);
    // Cell (-3, 4) lies left of the corner, where the distance from it is negative; the pivot must
    // come out the same there as inside the grid.
    for (IntVec2 cell : {IntVec2{4, 4}, IntVec2{-3, 4}}) {
        // Pivots are fractions of the pitch, so an offset of 0.33 at a pitch of 1.1 reads as 0.3.
        const Vector3 point = wide.getWorldCellPosition(cell, true, true) + Vector3{0.3f * 1.1f, 0, 0};
        EXPECT_NEAR(wide.getCellPivotVector(point).x, 0.3f, 1e-4f) << cell.x;
        EXPECT_NEAR(wide.getCellPivotVector(point).y, 0.0f, 1e-4f) << cell.x;
    }
    // Relative to a given cell, clamped to half a cell.
    const Vector3 centre = wide.getWorldCellPosition(2, 2, true, true);
    // 2.0 / 1.1 is about 1.82 and is cut to 0.5, while -0.22 / 1.1 = -0.2 is within half a cell
    // and stays. The y of the pivot comes from the world z.
    const engine::Vector2 clamped = wide.getCellPivotVector({2, 2}, centre + Vector3{2.0f, 0, -0.22f});
    EXPECT_FLOAT_EQ(clamped.x, 0.5f);
    EXPECT_NEAR(clamped.y, -0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(wide.getCellPivotVector({2, 2}, centre + Vector3{0, 0, -5.0f}).y, -0.5f);
}

TEST_F(GridTest, RegisteringOutsideTheGridMakesAnUnreachableCell) {
    Jam::Grid& grid = makeGrid(1, 0, 4, 4);
    Occupant* a = occupant();
    grid.registerCellComponent(-1, 0, a);
    ASSERT_EQ(grid.registeredCells.size(), 1u);
    // The occupant is held by a cell in the list, but no slot exists for (-1, 0), so the lookups
    // by position below find nothing.
    EXPECT_TRUE(grid.registeredCells[0]->contains(a));
    EXPECT_EQ(grid.getCell(-1, 0), nullptr);
    EXPECT_EQ(grid.getCellComponent<Occupant>({-1, 0}), nullptr);

    // Unregistering there removes it from that cell: walking registeredCells no longer finds it.
    grid.unregisterCellComponent(-1, 0, a);
    EXPECT_FALSE(grid.registeredCells[0]->contains(a));
}

TEST_F(GridTest, EmptiedSlotsTakeTheirCellBackWhenOccupiedAgain) {
    Jam::Grid& grid = makeGrid(1, 0, 4, 4);
    Occupant* a = occupant();
    grid.registerCellComponent(1, 2, a);
    // Registering the same occupant twice in one cell must not list it twice.
    grid.registerCellComponent(1, 2, a);
    ASSERT_NE(grid.getCell(1, 2), nullptr);
    EXPECT_EQ(grid.getCell(1, 2)->components().size(), 1u);

    grid.unregisterCellComponent(1, 2, a);
    EXPECT_EQ(grid.getCell(1, 2), nullptr);
    // The slot now reads as null, yet the cell remains in the list, and the next registration at
    // this position takes it back and creates no second one.
    ASSERT_EQ(grid.registeredCells.size(), 1u);

    grid.registerCellComponent(1, 2, a);
    ASSERT_EQ(grid.registeredCells.size(), 1u);
    EXPECT_EQ(grid.getCell(1, 2), grid.registeredCells[0].get());
    EXPECT_TRUE(grid.getCell(1, 2)->contains(a));
}

TEST_F(GridTest, ReRegisteringOverAndOverKeepsOneCellPerPosition) {
    Jam::Grid& grid = makeGrid(1, 0, 4, 4);
    Occupant* a = occupant("A");
    Occupant* b = occupant("B");
    // Four positions lie inside the 4 by 4 grid and two outside, (-1, 0) and (4, 4), as the last
    // index is 3.
    const std::vector<IntVec2> path{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {-1, 0}, {4, 4}};
    // The two occupants take turns, so a cell is reused for a different occupant than the one that
    // left it. Without reuse, 50 rounds over 6 positions would leave 300 cells.
    for (int round = 0; round < 50; ++round) {
        for (IntVec2 c : path)
            grid.registerCellComponent(c.x, c.y, round % 2 ? a : b);
        for (IntVec2 c : path)
            grid.unregisterCellComponent(c.x, c.y, round % 2 ? a : b);
    }
    EXPECT_EQ(grid.registeredCells.size(), path.size());
    // The cells still work: an occupant comes back, and one outside the grid leaves its cell again.
    grid.registerCellComponent(2, 1, a);
    grid.registerCellComponent(-1, 0, b);
    EXPECT_EQ(grid.getCellComponent<Occupant>({2, 1}), a);
    EXPECT_EQ(grid.registeredCells.size(), path.size());
    grid.unregisterCellComponent(-1, 0, b);
    for (const auto& cell : grid.registeredCells)
        EXPECT_FALSE(cell->contains(b));

    // A new registration reuses the empty cells of the old one.
    grid.resetCellRegistration();
    grid.registerCellComponent(0, 0, a);
    EXPECT_EQ(grid.registeredCells.size(), path.size());
    // (2, 1) still held a: the new registration gets a cell of its own there.
    grid.registerCellComponent(2, 1, b);
    EXPECT_EQ(grid.registeredCells.size(), path.size() + 1);
    // The lookup goes through the new slot, so it finds b and not a, which is still in the older
    // cell.
    EXPECT_EQ(grid.getCellComponent<Occupant>({2, 1}), b);
}

// Re-registering must leave the registry exactly as unregistering and registering again does: the same
// live occupants in the same order in every cell, the same cell in each slot, the same cells created.
TEST_F(GridTest, ReRegisteringLeavesTheRegistryAsLeavingAndComingBackDoes) {
    enum class Op { Register, Destroy, Reset };
    struct Step {
        Op op;
        // The defaults serve the shorter steps: Reset uses neither field, and Destroy uses only
        // who.
        char who = 0;
        IntVec2 at{};
    };
    // The steps of setup are played first; then who is registered again at the position at, in one
    // of the two ways being compared.
    struct Case {
        const char* name;
        std::vector<Step> setup;
        char who;
        IntVec2 at;
    };
    const IntVec2 p{1, 1};
    const std::vector<Case> cases{
        {"alone", {{Op::Register, 'a', p}}, 'a', p},
        {"another came after it", {{Op::Register, 'a', p}, {Op::Register, 'b', p}}, 'a', p},
        {"already last", {{Op::Register, 'b', p}, {Op::Register, 'a', p}}, 'a', p},
        {"the one after it died",
         {{Op::Register, 'a', p}, {Op::Register, 'b', p}, {Op::Destroy, 'b'}},
         'a',
         p},
        {"the one before it died",
         {{Op::Register, 'b', p}, {Op::Register, 'a', p}, {Op::Destroy, 'b'}},
         'a',
         p},
        {"its cell was left behind by a new registration",
         {{Op::Register, 'b', p}, {Op::Register, 'a', p}, {Op::Reset}},
         'a',
         p},
        {"a new registration holds it again",
         {{Op::Register, 'a', p}, {Op::Reset}, {Op::Register, 'a', p}},
         'a',
         p},
        {"outside the grid", {{Op::Register, 'b', {-1, 0}}, {Op::Register, 'a', {-1, 0}}}, 'a', {-1, 0}},
        {"a plain occupant", {{Op::Register, 'p', p}, {Op::Register, 'b', p}}, 'p', p},
        {"never registered", {{Op::Register, 'b', p}}, 'a', p},
    };
    for (const Case& c : cases) {
        // The registry as text: each created cell's live occupants, then which created cell each slot
        // holds.
        auto run = [&c, p, this](bool reRegister) {
            // Each run has its own grid and occupants, so both begin from equal states. Their
            // pointers differ, which is why the outcome is compared as text.
            Jam::Grid& grid = makeGrid(1, 0, 4, 4);
            gridtest::PlainOccupant plain;
            std::vector<std::pair<char, Jam::CellComponent*>> named{{'p', &plain}};
            for (char n : {'a', 'b'})
                named.emplace_back(n, occupant());
            auto lookup = [&named](char n) {
                return std::find_if(named.begin(), named.end(), [n](const auto& e) { return e.first == n; })
                    ->second;
            };
            for (const Step& step : c.setup) {
                if (step.op == Op::Register)
                    grid.registerCellComponent(step.at.x, step.at.y, lookup(step.who));
                // Meant for 'a' and 'b', which live on game objects; 'p' is a local variable and
                // is never destroyed by a step.
                if (step.op == Op::Destroy)
                    engine::destroyImmediate(&static_cast<Occupant*>(lookup(step.who))->gameObject());
                if (step.op == Op::Reset) grid.resetCellRegistration();
            }
            Jam::CellComponent* who = lookup(c.who);
            if (reRegister) {
                grid.reRegisterCellComponent(c.at.x, c.at.y, who);
            } else {
                grid.unregisterCellComponent(c.at.x, c.at.y, who);
                grid.registerCellComponent(c.at.x, c.at.y, who);
            }
            std::string text;
            // If b came after a, the result is "[ba] (1,1)=0": one cell, with a moved to the end.
            // If a reset left b and a behind, it is "[b][a] (1,1)=1", as a leaves the old cell and
            // gets a new one.
            for (const auto& cell : grid.registeredCells) {
                text += '[';
                for (const Jam::CellComponent* occupant : cell->components())
                    for (const auto& [n, component] : named)
                        if (component == occupant) text += n;
                text += ']';
            }
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    for (size_t i = 0; i < grid.registeredCells.size(); ++i)
                        if (grid.getCell(x, y) == grid.registeredCells[i].get())
                            text +=
                                " (" + std::to_string(x) + "," + std::to_string(y) + ")=" + std::to_string(i);
            // plain ends with this lambda while the grid lives on in the engine, so it is removed
            // from both positions where a case may have put it. The text is complete by now and is
            // not affected.
            grid.unregisterCellComponent(c.at.x, c.at.y, &plain);
            grid.unregisterCellComponent(p.x, p.y, &plain);
            return text;
        };
        const std::string expected = run(false);
        EXPECT_EQ(run(true), expected) << c.name;
        // Two runs that both lost the occupant would also agree, so its letter has to appear in
        // the text.
        EXPECT_NE(expected.find(c.who), std::string::npos) << c.name;
    }
}

TEST_F(GridTest, DestroyedOccupantsAreNotReturned) {
    Jam::Grid& grid = makeGrid(1, 0, 4, 4);
    Occupant* gone = occupant("Gone");
    OtherOccupant* other = engine::GameObject::create("Other")->addComponent<OtherOccupant>();
    grid.registerCellComponent(0, 0, gone);
    grid.registerCellComponent(0, 0, other);
    // gone is destroyed but never unregistered, so the lookups below have to pass over it
    // themselves.
    engine::destroyImmediate(&gone->gameObject());

    // An OtherOccupant also counts as an Occupant, so the search goes on past the destroyed one
    // and returns other.
    EXPECT_EQ(grid.getCellComponent<Occupant>({0, 0}), other);
    const auto all = grid.getCellComponents<Occupant>({0, 0});
    ASSERT_TRUE(all);
    EXPECT_EQ(*all, std::vector<Occupant*>{other});
    EXPECT_EQ(grid.getCell(0, 0)->components().size(), 1u);
}

TEST_F(GridTest, TypedLookupsGiveNoneRatherThanAnEmptyList) {
    Jam::Grid& grid = makeGrid(1, 0, 4, 4);
    Occupant* plain = occupant();
    grid.registerCellComponent(2, 2, plain);
    // Cell (2, 2) is occupied, but by nothing of this type, and (3, 3) has no occupants at all.
    // Both results test as false, so a caller must check before dereferencing.
    EXPECT_FALSE(grid.getCellComponents<OtherOccupant>({2, 2}));
    EXPECT_FALSE(grid.getCellComponents<Occupant>({3, 3}));
    OtherOccupant fallback;
    // The fallback comes back unchanged both when the type is missing and when the position is
    // outside the grid, as (9, 9) is here.
    EXPECT_EQ(grid.getCellComponent<OtherOccupant>({2, 2}, &fallback), &fallback);
    EXPECT_EQ(grid.getCellComponent<OtherOccupant>({9, 9}, &fallback), &fallback);
}

TEST_F(GridTest, UnregisteringAfterAResetLeavesTheOldCellToo) {
    Jam::Grid& grid = makeGrid(1, 0, 4, 4);
    Occupant* before = occupant("Before");
    Occupant* stays = occupant("Stays");
    grid.registerCellComponent(1, 1, before);
    grid.registerCellComponent(1, 1, stays);
    grid.resetCellRegistration();
    EXPECT_EQ(grid.getCell(1, 1), nullptr);
    ASSERT_EQ(grid.registeredCells.size(), 1u);

    // The reset has already cleared the slot, so the occupant can be reached only through the list
    // of cells. Its neighbour in the old cell must stay.
    grid.unregisterCellComponent(1, 1, before);
    const std::shared_ptr<Jam::Cell>& old = grid.registeredCells[0];
    EXPECT_FALSE(old->contains(before));
    EXPECT_TRUE(old->contains(stays));
    // The new registration is untouched.
    EXPECT_EQ(grid.getCell(1, 1), nullptr);
}

TEST_F(GridTest, RegisteringBeforeTheRegistrationExistsIsRefused) {
    // Built without makeGrid(), which would have created the registration.
    auto* grid = engine::GameObject::create("Grid")->addComponent<Jam::Grid>();
    grid->registerCellComponent(0, 0, occupant());
    EXPECT_TRUE(grid->registeredCells.empty());
    EXPECT_EQ(log.count("cell registration"), 1u);
}

TEST_F(GridTest, WithinGridIsTheHalfOpenRangeOfTheSize) {
    // Width and height differ so that mixed-up axes are noticed: (2, 1) is the last cell, and (3,
    // 0) and (0, 2) are each one step past an edge.
    const Jam::Grid& grid = makeGrid(1, 0, 3, 2);
    EXPECT_TRUE(grid.isCellWithinGrid(0, 0));
    EXPECT_TRUE(grid.isCellWithinGrid({2, 1}));
    EXPECT_FALSE(grid.isCellWithinGrid(3, 0));
    EXPECT_FALSE(grid.isCellWithinGrid(0, 2));
    EXPECT_FALSE(grid.isCellWithinGrid(-1, 0));
}

}  // namespace
