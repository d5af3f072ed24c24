// Cell lookups on a 64 x 64 grid with 0 to 4 occupants per cell: world position to cell, cell by
// coordinate, every occupant of a type (a new list) and the first occupant of a type, mixed in equal
// parts, against the same work on a bare vector of per-cell vectors. Prints the time per lookup, the ratio
// to the bare loop and the allocations per lookup outside the list-making one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "engine/math/mathf.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/Grid.h"
#include "median_cpu_reporter.h"

namespace {

using engine::Vector3;

// Cells along one side, 4096 in all. The grid and the bare vectors must both use it, or the two
// sides would answer for different cells.
constexpr int kSize = 64;
// Must stay a power of two, because the loops wrap their index with i & (kQueries - 1). It is also
// a multiple of 4, so a position meets the same kind of lookup on every pass: iterations 5 and
// 1029 both take position 5 and case 1.
constexpr int kQueries = 1024;

// A behaviour, so it can sit on a game object, and a cell component, so the grid can register it.
// It accepts any placement and does nothing when placed.
class Occupant : public engine::Behaviour, public Jam::CellComponent {
  public:
    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
};
// Derives from Occupant, so a lookup for Occupant finds markers too, while a lookup for Marker
// skips plain occupants.
class Marker : public Occupant {};

// A fixed seed gives the same scene and queries on each run; the unsigned arithmetic wraps modulo
// 2^32 by definition. range() takes the top 24 bits, which a float holds exactly.
struct Lcg {
    std::uint32_t state;
    std::uint32_t next() { return state = state * 1664525u + 1013904223u; }
    float range(float lo, float hi) { return lo + (hi - lo) * float(next() >> 8) / float(1u << 24); }
};

// Registers the same occupants, in the same order, with the grid and with the bare vectors. The
// raw pointers own nothing; engine is declared first and so is destroyed after the other members.
struct Scene {
    engine::Engine engine;
    Jam::Grid* grid = nullptr;
    std::vector<std::vector<Jam::CellComponent*>> bare =
        std::vector<std::vector<Jam::CellComponent*>>(kSize * kSize);
    std::vector<Vector3> positions;

    Scene() {
        grid = engine::GameObject::create("Grid")->addComponent<Jam::Grid>();
        grid->gridWidth = grid->gridHeight = kSize;
        grid->resetCellRegistration();
        Lcg rng{11u};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // The top three bits give 0 to 7 and the remainder folds 5, 6 and 7 onto 0, 1 and
                // 2, so those counts come up twice as often as 3 and 4. The average is 13 / 8,
                // about 1.6 occupants a cell.
                const int count = int(rng.next() >> 29) % 5;
                for (int k = 0; k < count; ++k) {
                    engine::GameObject* o = engine::GameObject::create("Occupant");
                    // Just the last occupant of a cell can be a Marker, so a search for one passes
                    // over all the others first.
                    Occupant* occupant = (k == count - 1 && (rng.next() & 1)) ? o->addComponent<Marker>()
                                                                              : o->addComponent<Occupant>();
                    grid->registerCellComponent(x, y, occupant);
                    // Row by row: cell (3, 2) is slot 3 + 2 * 64 = 131. bareCell must use the same
                    // formula.
                    bare[size_t(x + y * kSize)].push_back(occupant);
                }
            }
        // Half the grid's side, so the queries spread over the whole grid, centred on the origin.
        const float half = grid->totalCellSize() * kSize / 2.0f;
        for (int i = 0; i < kQueries; ++i)
            positions.push_back({rng.range(-half, half), 0, rng.range(-half, half)});
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

// The bare loop's cell coordinate: the same arithmetic, then the vector's slot.
IntVec2 bareCoord(const Scene& s, Vector3 p) {
    const float pitch = s.grid->totalCellSize();
    const float low = -pitch * kSize / 2.0f;
    // Subtracting half a pitch measures from the centre of cell 0, so rounding picks the nearest
    // centre. With a pitch of 1, low is -32 and x = 0.3 gives 31.8, hence cell 32. World z becomes
    // the cell's y.
    return {engine::mathf::roundToInt((p.x - low - pitch / 2) / pitch),
            engine::mathf::roundToInt((p.z - low - pitch / 2) / pitch)};
}
const std::vector<Jam::CellComponent*>* bareCell(const Scene& s, IntVec2 c) {
    // The bounds are checked before the conversion to size_t, which would turn a negative index
    // into a huge one.
    if (c.x < 0 || c.x >= kSize || c.y < 0 || c.y >= kSize) return nullptr;
    const auto& cell = s.bare[size_t(c.x + c.y * kSize)];
    return cell.empty() ? nullptr : &cell;
}

void gridMixed(benchmark::State& state) {
    Scene& s = scene();
    const Jam::Grid& grid = *s.grid;
    size_t i = 0;
    int64_t otherAllocations = 0, otherCalls = 0;
    for (auto _ : state) {
        const Vector3 p = s.positions[i & (kQueries - 1)];
        const int64_t before = bench_alloc::allocations();
        switch (i++ & 3) {
            case 0:
                benchmark::DoNotOptimize(grid.getCellCoord(p));
                break;
            case 1:
                benchmark::DoNotOptimize(grid.getCell(grid.getCellCoord(p)));
                break;
            case 2: {
                auto all = grid.getCellComponents<Occupant>(grid.getCellCoord(p));
                benchmark::DoNotOptimize(all.get());
                // Goes on to the next iteration, past the tally below, so the list's own
                // allocations stay out of the "other lookup" counter. The list is freed here,
                // within the timed iteration.
                continue;
            }
            default:
                if (const Jam::Cell* cell = grid.getCell(grid.getCellCoord(p)))
                    benchmark::DoNotOptimize(cell->getComponent<Marker>());
                break;
        }
        otherAllocations += bench_alloc::allocations() - before;
        ++otherCalls;
    }
    state.counters["allocs/other lookup"] = otherCalls ? double(otherAllocations) / double(otherCalls) : 0;
}

void bareMixed(benchmark::State& state) {
    Scene& s = scene();
    size_t i = 0;
    for (auto _ : state) {
        const Vector3 p = s.positions[i & (kQueries - 1)];
        switch (i++ & 3) {
            case 0:
                benchmark::DoNotOptimize(bareCoord(s, p));
                break;
            case 1:
                benchmark::DoNotOptimize(bareCell(s, bareCoord(s, p)));
                break;
            case 2: {
                std::unique_ptr<std::vector<Occupant*>> all;
                if (const auto* cell = bareCell(s, bareCoord(s, p)))
                    for (Jam::CellComponent* c : *cell)
                        if (auto* o = dynamic_cast<Occupant*>(c)) {
                            // The list is made at the first match, so an empty cell allocates
                            // nothing and leaves a null pointer.
                            if (!all) all = std::make_unique<std::vector<Occupant*>>();
                            all->push_back(o);
                        }
                benchmark::DoNotOptimize(all.get());
                break;
            }
            default:
                if (const auto* cell = bareCell(s, bareCoord(s, p)))
                    for (Jam::CellComponent* c : *cell)
                        if (auto* m = dynamic_cast<Marker*>(c)) {
                            benchmark::DoNotOptimize(m);
                            break;
                        }
                break;
        }
    }
}

}  // namespace

// A main of its own is needed to pass in the reporter, whose times are read back after the run.
int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("lookup/grid", gridMixed)->Iterations(1000000);
    benchmark::RegisterBenchmark("lookup/bare", bareMixed)->Iterations(1000000);
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The library appends "/iterations:1000000" to the name because of the fixed count, so these
    // keys must change together with the Iterations() calls above.
    const double grid = reporter.nanoseconds["lookup/grid/iterations:1000000"];
    const double bare = reporter.nanoseconds["lookup/bare/iterations:1000000"];
    if (grid > 0 && bare > 0)
        std::printf("\n1e6 mixed lookups: grid %.1f ns, bare vectors %.1f ns per lookup, grid / bare %.2fx\n",
                    grid, bare, grid / bare);
    benchmark::Shutdown();
    return 0;
}
