// Building the hexagon board of a level: BoardGenerator::buildBoard over a record of N cells (a square
// patch of the hex grid) with the shipped board cell and stack templates, each with its collider, and one
// physics step after it (the first step puts every new collider through the broadphase). The board is
// cleared, its cells going back to the pool for the next round, outside the timing. N sweeps 100 to 10,000
// cells, beyond the records the game accepts (BoardGenerator::kMaxCells), to show the cost grows linearly:
// "us_per_cell" stays flat when it does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/register_all_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/settings/data_folder.h"
#include "game/RegisterAllTypes.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/MapDataLevelConfigSO.h"
#include "game/hexa/PoolManager.h"

namespace {

using namespace engine;

// A record of `cells` open cells in rows and columns from 0, as square as the count allows.
void fillRecord(Hexa::MapDataLevelConfigSO& record, int cells) {
    const int side = int(std::ceil(std::sqrt(double(cells))));
    record.levelData.cells.clear();
    for (int k = 0; k < cells; ++k) {
        Hexa::MapDataBottomCellConfig cell;
        cell.row = k / side;
        cell.col = k % side;
        record.levelData.cells.push_back(cell);
    }
    record.goals = {Hexa::DataConfigMaxGoalOfMap{Hexa::EnumMapTypeOfGoal::AnyColor, 30}};
}

void BM_BuildBoard(benchmark::State& state) {
    setenv("PP_CONTENT_DIR", PP_SOURCE_DIR "/content", 0);
    const auto data = std::filesystem::temp_directory_path() / "pp-bench-hexa-board";
    std::filesystem::create_directories(data);
    setDataFolder(data);
    registerAllTypes();
    game::registerAllTypes();
    const int cells = int(state.range(0));
    Engine engine;
    {
        GameObject* root = GameObject::create("Hexa");
        GameObject* poolRoot = GameObject::create("Pool", &root->transform());
        auto* pool = poolRoot->addComponent<Hexa::PoolManager>();
        pool->poolParent = &poolRoot->transform();
        pool->bottomCellTemplate = Resources::load<GameObject>("hexa/bottom_cell", LoadMode::Required);
        pool->hexaColumnTemplate = Resources::load<GameObject>("hexa/hexa_column", LoadMode::Required);
        pool->hexaCellTemplate = Resources::load<GameObject>("hexa/hexa_cell", LoadMode::Required);
        pool->initBottomCellAmount = cells;
        pool->initHexaColumnAmount = cells;
        if (!pool->bottomCellTemplate || !pool->hexaColumnTemplate) {
            state.SkipWithError("no hexagon board templates in content");
            return;
        }
        GameObject* boardObject = GameObject::create("Board", &root->transform());
        auto* generator = boardObject->addComponent<Hexa::BoardGenerator>();
        auto* game = root->addComponent<Hexa::GameManager>();
        game->poolManager = pool;
        game->boardGenerator = generator;
        Hexa::MapDataLevelConfigSO record;
        fillRecord(record, cells);
        pool->initPool();
        engine.step(1.f / 60.f);
        for (auto _ : state) {
            state.PauseTiming();
            generator->clearMap();
            engine.step(1.f / 60.f);
            state.ResumeTiming();
            generator->resetLevelCounters();
            generator->buildBoard(record);
            engine.step(1.f / 60.f);
        }
        if (generator->bottomCellList.size() != size_t(cells)) state.SkipWithError("the board is incomplete");
        generator->clearMap();
    }
    state.counters["cells"] = cells;
    state.counters["us_per_cell"] = benchmark::Counter(
        double(state.iterations()) * cells, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_BuildBoard)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2);

}  // namespace

BENCHMARK_MAIN();
