// The hexagon board's hot paths.
// BM_ChainModelDrops / BM_ChainCheckerDrops: 10,000 random legal drops on seeded boards of 19 to 37 cells,
// each with its whole chain, through the chain model and through the tests' separate checker (the step
// lists and final stacks of the two are compared once before timing). Counters: drops per second, and
// for the model its time as a ratio to the checker's (ratio_to_checker, aim <= 2).
// BM_RayNeighbourRefresh: the scene's neighbour refresh of a full 37-cell board, six rays per cell (aim
// under 0.5 ms), with the model's refresh of the same board as the bare operation (ratio_to_model).
// BM_CharactersFrame/N: one engine frame with N marching characters (100, 500, 2,000 without the cap, and
// 200, the cap); aim under 0.5 ms at the cap.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/RegisterAllTypes.h"
#include "game/core/GameLayers.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/ChainModel.h"
#include "game/hexa/HexaCell.h"
#include "game/hexa/HexaCharacter.h"
#include "game/hexa/HexaCharacterBehaviors.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaLevel.h"
#include "tests/game/hexa/RandomBoards.h"

namespace {

// Shared by the script generator and the per-second counters, so the rates stay right only while
// scripts() holds exactly this many drops in total.
constexpr int kDrops = 10000;

struct Drop {
    int cell;
    std::vector<Hexa::ColumnData> piece;
};
// A starting board and its drops in play order. The order matters: each cell was chosen as empty
// on the board left by the drops before it, so a drop is only known to be legal after the earlier
// ones.
struct BoardScript {
    hexatest::RandomBoard board;
    std::vector<Drop> drops;
};

// Boards and their drops, made by playing them through the model once.
const std::vector<BoardScript>& scripts() {
    // Built once, on the first call, and returned by reference afterwards, so the model and the
    // checker replay identical drops. BM_ChainModelDrops makes that first call in its untimed
    // comparison pass, which keeps generation out of the measured time.
    static const std::vector<BoardScript> made = [] {
        std::vector<BoardScript> out;
        // The fixed seed and the order of the draws (board, then cell and piece for each drop)
        // determine every script. An extra or reordered draw changes the whole workload and makes
        // earlier results incomparable.
        engine::Random random(2024);
        int total = 0;
        while (total < kDrops) {
            BoardScript script{hexatest::randomBoard(random), {}};
            Hexa::ChainBoard board(script.board.cells, script.board.goal);
            while (total < kDrops) {
                const int cell = hexatest::randomEmptyCell(random, board);
                // A negative index means the board has no empty cell left, so the script ends here
                // and the outer loop starts another board.
                if (cell < 0) break;
                Drop drop{cell, hexatest::randomPiece(random)};
                // Runs on the live board so that the next empty cell is picked after this drop's
                // chain. It also has to come before the move below, which empties drop.
                const auto result = Hexa::runDrop(board, drop.cell, drop.piece);
                script.drops.push_back(std::move(drop));
                ++total;
                // The drop that ends a board has already been recorded and counted, so a replay
                // includes it too.
                if (result.outcome != Hexa::ChainOutcome::None) break;
            }
            out.push_back(std::move(script));
        }
        return out;
    }();
    return made;
}

// Replays every script on a fresh board and returns the number of chain steps, which gives the
// caller a result that depends on the work. Pass null when timing: collecting the steps would add
// copying and allocation to the measurement.
size_t playModel(std::vector<Hexa::ChainStep>* steps) {
    size_t count = 0;
    for (const BoardScript& script : scripts()) {
        Hexa::ChainBoard board(script.board.cells, script.board.goal);
        for (const Drop& drop : script.drops) {
            const auto result = Hexa::runDrop(board, drop.cell, drop.piece);
            count += result.steps.size();
            if (steps) steps->insert(steps->end(), result.steps.begin(), result.steps.end());
        }
        benchmark::DoNotOptimize(board.currentGoalNumber());
    }
    return count;
}

size_t playChecker(std::vector<hexatest::CheckerStep>* steps) {
    size_t count = 0;
    for (const BoardScript& script : scripts()) {
        hexatest::ChainChecker checker = hexatest::checkerOf(script.board);
        for (const Drop& drop : script.drops) {
            // The conversion to colours happens inside the loop, so its cost is part of the
            // checker's time and slightly lowers the model's ratio.
            const auto result = checker.drop(drop.cell, hexatest::coloursOf(drop.piece));
            count += result.size();
            if (steps) steps->insert(steps->end(), result.begin(), result.end());
        }
        benchmark::DoNotOptimize(checker.gained());
    }
    return count;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration plays the 10,000 drops through the model, then (untimed by the framework, timed here)
// through the checker.
void BM_ChainModelDrops(benchmark::State& state) {
    std::vector<Hexa::ChainStep> modelSteps;
    std::vector<hexatest::CheckerStep> checkerSteps;
    playModel(&modelSteps);
    playChecker(&checkerSteps);
    // Both lists run across all boards in the same order, so a single missing, extra or different
    // step anywhere fails the comparison and nothing is timed.
    if (hexatest::asCheckerSteps(modelSteps) != checkerSteps) {
        state.SkipWithError("the model and the checker differ");
        return;
    }
    double modelSeconds = 0, checkerSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(playModel(nullptr));
        // Read before PauseTiming, so the cost of pausing is not charged to the model.
        modelSeconds += secondsSince(start);
        state.PauseTiming();
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(playChecker(nullptr));
        checkerSeconds += secondsSince(start);
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    // The seconds are summed over all iterations, hence the factor runs: 50 iterations taking 2 s
    // in total give 10,000 * 50 / 2 = 250,000 drops per second.
    state.counters["model_drops_per_s"] = kDrops * runs / modelSeconds;
    state.counters["checker_drops_per_s"] = kDrops * runs / checkerSeconds;
    // Both sums cover the same iterations, so no division by runs is needed. A value below 1 means
    // the model is faster.
    state.counters["ratio_to_checker"] = modelSeconds / checkerSeconds;
    state.counters["steps"] = double(modelSteps.size());
}
BENCHMARK(BM_ChainModelDrops)->Unit(benchmark::kMillisecond);

// A full 37-cell board in a scene: board cells on their layer with flat colliders, each with a stack
// showing one of three colours.
struct SceneBoard {
    // Declared first so that the engine exists before the constructor body creates objects, and
    // outlives the raw cell pointers below.
    engine::Engine engine;
    std::vector<Hexa::BottomCell*> cells;
    Hexa::ChainBoard model;

    SceneBoard() {
        game::registerAllTypes();
        engine::Random random(5);
        std::vector<Hexa::ChainCell> chainCells;
        std::vector<std::pair<int, int>> positions{{0, 0}};
        // Breadth-first growth from the centre, with the list serving as its own queue. It is
        // indexed because push_back may reallocate. With six neighbours per cell the rings hold 1
        // + 6 + 12 + 18 = 37 cells, so the limit falls exactly on a complete hexagon.
        for (size_t k = 0; k < positions.size() && positions.size() < 37; ++k)
            for (const auto& p :
                 Hexa::ChainBoard::neighbourPositions(positions[k].first, positions[k].second))
                if (positions.size() < 37 &&
                    std::find(positions.begin(), positions.end(), std::pair{p[0], p[1]}) == positions.end())
                    positions.push_back({p[0], p[1]});
        for (const auto& [row, col] : positions) {
            engine::GameObject* object = engine::GameObject::create("BottomCell");
            object->setLayer(game::GameLayers::kBottomCell);
            object->tag = Hexa::BottomCell::kTag;
            object->addComponent<engine::BoxCollider>()->setSize({0.9f, 0.2f, 0.9f});
            // Odd columns are shifted half a row, which puts all six neighbours about 1 apart:
            // from (0, 0) to row 0, column 1 the offset is (0.866, 0.5). The test col & 1 also
            // holds for negative odd columns, which occur because the board is centred on 0.
            object->transform().setPosition(
                {0.866f * float(col), 0, float(row) + ((col & 1) != 0 ? 0.5f : 0.f)});
            auto* cell = object->addComponent<Hexa::BottomCell>();
            engine::GameObject* stackObject = engine::GameObject::create("HexaColumn", &object->transform());
            auto* stack = stackObject->addComponent<Hexa::HexaColumn>();
            const int colour = random.next(1, 4);
            engine::GameObject* tile = engine::GameObject::create("HexaCell", &stackObject->transform());
            // The stack is filled by hand, so its tile list, colour list, column data and top
            // colour must all describe the same single tile.
            stack->hexaCellList.emplace_back(tile->addComponent<Hexa::HexaCell>());
            stack->cellColorList.push_back(colour);
            stack->currentHexaColumnData.columnDataList.push_back({colour, 1});
            stack->topColorID = colour;
            cell->hexaColumn = stack;
            cells.push_back(cell);
            // Pushed in step with cells, so index k means the same cell, with the same colour, in
            // the scene and in the model.
            chainCells.push_back({row, col, false, {{colour, 1}}});
        }
        model = Hexa::ChainBoard(chainCells, 1000);
        for (int k = 0; k < int(chainCells.size()); ++k)
            model.place(k, chainCells[size_t(k)].groups);
        engine.runFrames(2, 1.f / 60.f);
    }
};

void BM_RayNeighbourRefresh(benchmark::State& state) {
    SceneBoard board;
    const auto modelStart = std::chrono::steady_clock::now();
    constexpr int kModelRounds = 2000;
    // One model refresh is too short to time alone, so the average of many is used. ClobberMemory
    // keeps the compiler from dropping the repeated writes.
    for (int k = 0; k < kModelRounds; ++k) {
        board.model.refreshAll();
        benchmark::ClobberMemory();
    }
    const double modelSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - modelStart).count() / kModelRounds;
    size_t found = 0;
    double raySeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Inside the timed part, once per refresh of the whole board, so the ray figure includes
        // bringing the colliders up to date.
        engine::Physics::syncTransforms();
        for (Hexa::BottomCell* cell : board.cells) {
            cell->getNearCells(false);
            found += cell->nearCellList.size();
        }
        raySeconds += secondsSince(start);
    }
    benchmark::DoNotOptimize(found);
    state.counters["cells"] = double(board.cells.size());
    state.counters["model_us"] = modelSeconds * 1e6;
    // Both sides are seconds per full-board refresh: 0.3 s over 1,000 iterations is 300 us, which
    // against a model time of 3 us gives 100.
    state.counters["ratio_to_model"] = raySeconds / double(state.iterations()) / modelSeconds;
}
BENCHMARK(BM_RayNeighbourRefresh)->Unit(benchmark::kMicrosecond);

// The template stays inactive, so only its copies, activated by the caller, march and count
// towards the frame.
engine::GameObject* characterTemplate() {
    engine::GameObject* t = engine::GameObject::createInactive("HexaCharacter");
    auto* character = t->addComponent<Hexa::HexaCharacter>();
    auto* manager = t->addComponent<Hexa::HexaCharacterBehaviorManager>();
    manager->character = character;
    manager->idleBehavior = t->addComponent<Hexa::HexaCharacterIdleBehavior>();
    manager->walkStraightBehavior = t->addComponent<Hexa::HexaCharacterWalkStraightBehavior>();
    manager->walkToCastleBehavior = t->addComponent<Hexa::HexaCharacterWalkToCastleBehavior>();
    manager->attackCastleBehavior = t->addComponent<Hexa::HexaCharacterAttackCastleBehavior>();
    manager->attackEnemyBehavior = t->addComponent<Hexa::HexaCharacterAttackEnemyBehavior>();
    return t;
}

// N characters in a marching column: rows of ten, 0.4 apart, so most wait behind another.
void BM_CharactersFrame(benchmark::State& state) {
    game::registerAllTypes();
    const engine::LogCapture quiet;  // the bare level has no HUD template and says so
    engine::Engine engine;
    engine::GameObject* levelObject = engine::GameObject::create("HexaLevel");
    auto* level = levelObject->addComponent<HexaLevel>();
    engine::GameObject* castle = engine::GameObject::create("Castle", &levelObject->transform());
    // Far beyond the column: with 2,000 characters the last row starts at z = 199 * 0.4 = 79.6,
    // still more than 900 units short of the castle.
    castle->transform().setPosition({0, 0, 1000});
    level->castle = castle->addComponent<Castle>();
    engine.runFrames(3, 1.f / 60.f);
    engine::GameObject* source = characterTemplate();
    const int count = int(state.range(0));
    for (int k = 0; k < count; ++k) {
        // The integer division and remainder form the rows: k = 23 is column 3 of row 2, at x =
        // 1.8 and z = 0.8.
        engine::GameObject* made =
            engine::instantiate(*source, {float(k % 10) * 0.6f, 1, float(k / 10) * 0.4f},
                                engine::Quaternion::identity(), &levelObject->transform());
        made->setActive(true);
        // Added straight to the level's list, which is how the counts above the cap get in.
        level->characters.emplace_back(made);
    }
    engine.runFrames(2, 1.f / 60.f);
    for (auto _ : state)
        engine.runFrames(1, 1.f / 60.f);
    // Taken from the level's list after the run rather than from count, so it shows how many
    // characters the level still holds.
    state.counters["characters"] = double(level->characters.size());
}
BENCHMARK(BM_CharactersFrame)
    ->Arg(100)
    ->Arg(int(HexaLevel::kMaxCharacters))
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
