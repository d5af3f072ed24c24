// Feeds arbitrary bytes to the road-sorting family as one content file and builds a level from what
// loads, as the family's level does: a board layout (RoadSort.RoadLevelDefinition) becomes a one-board
// map, a city map (RoadSort.RoadMapDefinition) is built board by board, its empty boards laid out by the
// Numberlink generator, and an object template carrying a RoadSort.NumberlinkLevelGenerator lends that
// generator's authored fields to the build of the shipped map roadsort/map_1. The shared random source
// is seeded for each input. Anything may be reported; nothing may crash, leak, hang or hit undefined
// behaviour.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RegisterRoadSortLevelsTypes.h"
#include "game/roadsort/levels/RoadBoardGenerator.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/util/RandomUtils.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// A road level's generators, as the family's level template holds them; the content root is a scratch
// copy of content/roadsort, so inputs can name the shipped cities and maps.
struct Harness {
    fs::path root;
    Engine engine;
    RoadSort::RoadLevelMapGenerator* maps = nullptr;
    RoadSort::NumberlinkLevelGenerator* numberlink = nullptr;

    Harness() {
        Log::setStandardErrorSink(false);
        game::registerRoadSortLevelsTypes();
        std::string pattern = (fs::temp_directory_path() / "road-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        std::error_code ec;
        fs::copy(fs::path(PP_SOURCE_DIR) / "content/roadsort", root / "roadsort", fs::copy_options::recursive,
                 ec);
        fs::create_directories(root / "fuzz", ec);
        ContentRoot::set(root);
        GameObject* top = GameObject::create("Level");
        top->addComponent<RoadSort::RoadSortLevel>();
        GameObject* object = GameObject::create("Maps", &top->transform());
        maps = object->addComponent<RoadSort::RoadLevelMapGenerator>();
        object->addComponent<RoadSort::RoadBoardGenerator>();
        numberlink = object->addComponent<RoadSort::NumberlinkLevelGenerator>();
    }
    void put(const uint8_t* data, size_t size) const {
        std::ofstream out(root / "fuzz/input.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    // The generator as the level template authors it: the fields a template may set.
    void authoredAs(const RoadSort::NumberlinkLevelGenerator& from) const {
        RoadSort::NumberlinkLevelGenerator& to = *numberlink;
        to.width = from.width;
        to.height = from.height;
        to.numPairs = from.numPairs;
        to.pedestrianCount = from.pedestrianCount;
        to.blockedCells = from.blockedCells;
        to.requireFirstColorCellStart = from.requireFirstColorCellStart;
        to.requireFirstColorCellEnd = from.requireFirstColorCellEnd;
        to.generateFirstColorCellStartAtEdge = from.generateFirstColorCellStartAtEdge;
        to.generateFirstColorCellEndAtEdge = from.generateFirstColorCellEndAtEdge;
        to.generatePedestrians = from.generatePedestrians;
        to.allowShortPaths = from.allowShortPaths;
    }
    // The fields as the shipped level template leaves them.
    void defaults() const {
        RoadSort::NumberlinkLevelGenerator& to = *numberlink;
        to.width = to.height = 5;
        to.numPairs = 4;
        to.pedestrianCount = 100;
        to.blockedCells.clear();
        to.requireFirstColorCellStart.reset();
        to.requireFirstColorCellEnd.reset();
        to.generateFirstColorCellStartAtEdge = to.generateFirstColorCellEndAtEdge = false;
        to.generatePedestrians = true;
        to.allowShortPaths = false;
        maps->savedMapReference = Handle<RoadSort::RoadMapDefinition>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness;  // lives for the whole run
    Harness& h = *harness;
    h.put(data, size);
    h.defaults();
    RandomUtils::rand() = Random(1);
    Object* loaded = Resources::loadObject("fuzz/input");
    if (auto* layout = dynamic_cast<RoadSort::RoadLevelDefinition*>(loaded)) {
        if (!layout->rejected) (void)h.maps->generateMapForSingleBoard(layout->layout);
    } else if (auto* map = dynamic_cast<RoadSort::RoadMapDefinition*>(loaded)) {
        if (!map->rejected) {
            h.maps->savedMapReference = map;
            (void)h.maps->triggerBoardGeneration();
        }
    } else if (auto* object = dynamic_cast<GameObject*>(loaded)) {
        if (auto* authored = object->getComponentInChildren<RoadSort::NumberlinkLevelGenerator>(true)) {
            h.authoredAs(*authored);
            if (auto* shipped = Resources::load<RoadSort::RoadMapDefinition>("roadsort/map_1")) {
                h.maps->savedMapReference = shipped;
                (void)h.maps->triggerBoardGeneration();
            }
        }
    }
    h.maps->destroyBoards();
    h.engine.runFrames(1, 1.f / 60.f);
    h.defaults();
    Resources::unloadAll();
    return 0;
}
