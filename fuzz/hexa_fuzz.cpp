// Feeds arbitrary bytes to the hexagon family as the level record of board 1 (levels/map_1) and builds
// the board from it, as a level start does: the generator chooses the record (board 2, a small sound
// record, stands in for one it refuses), places the cells and stacks from the pool, fits the camera and
// the holder, and the board is cleared again. Anything may be reported; nothing may crash, leak or hit
// undefined behaviour, and a built board holds at most the cells a record may have.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/settings/settings.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/HexaCell.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/PoolManager.h"
#include "game/hexa/RegisterHexaTypes.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kBoardLayer = 8;
constexpr int kColumnLayer = 9;

const char* const kStandIn = R"({"type": "MapDataLevelConfigSO", "fields": {
  "Goals": [{"Type": "AnyColor", "Target": 20}], "Difficulty": "Easy",
  "LevelData": {"Cells": [{"Row": 0, "Col": 0, "State": "Open"}, {"Row": 1, "Col": 0, "State": "Open"},
                          {"Row": 0, "Col": 1, "State": "Open"}, {"Row": -1, "Col": 0, "State": "RV"}]}}})";

// A headless hexagon board as the family's scene holds it, with templates made in code.
struct Harness {
    fs::path root;
    std::optional<Settings::ScopedInstance> settings;
    Engine engine;
    Hexa::GameManager* game = nullptr;
    Hexa::PoolManager* pool = nullptr;
    Hexa::BoardGenerator* generator = nullptr;

    Harness() {
        Log::setStandardErrorSink(false);
        game::registerHexaTypes();
        std::string pattern = (fs::temp_directory_path() / "hexa-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        settings.emplace(std::make_unique<Settings>(root / "settings.json", [](std::string) {}));
        ContentRoot::set(root);
        put("hexa/fuzz_colors", colorTable());
        put("levels/map_2", kStandIn);

        GameObject* cameraObject = GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<Camera>()->orthographic = true;
        GameObject* top = GameObject::create("Hexa");
        GameObject* poolRoot = GameObject::create("Pool", &top->transform());
        pool = poolRoot->addComponent<Hexa::PoolManager>();
        pool->poolParent = &poolRoot->transform();
        pool->bottomCellTemplate = bottomCellTemplate();
        pool->hexaCellTemplate = cellTemplate();
        pool->hexaColumnTemplate = columnTemplate();
        GameObject* board = GameObject::create("Board", &top->transform());
        generator = board->addComponent<Hexa::BoardGenerator>();
        auto* controller = board->addComponent<Hexa::BoardController>();
        GameObject* holderObject = GameObject::create("CellHolder", &board->transform());
        auto* holder = holderObject->addComponent<Hexa::CellHolder>();
        holder->random = Random(7);
        controller->cellHolder = holder;
        generator->cellHolder = &holderObject->transform();
        game = top->addComponent<Hexa::GameManager>();
        game->poolManager = pool;
        game->boardGenerator = generator;
        game->boardController = controller;
        game->cellHolder = holder;
        game->colorConfig = AssetRef<Hexa::ColorConfig>("hexa/fuzz_colors");
        pool->initPool();
    }

    void put(const std::string& path, const std::string& text) const {
        const fs::path file = root / (path + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    static std::string colorTable() {
        std::string items;
        for (int k = 0; k <= 8; ++k)
            items += std::string(k ? "," : "") + R"({"colorID": )" + std::to_string(k) +
                     R"(, "material": {"name": "Colour", "color": [0.5, 0.5, 0.5]}})";
        return R"({"type": "ColorConfig", "fields": {"colorList": [)" + items + "]}}";
    }
    static GameObject* bottomCellTemplate() {
        GameObject* t = GameObject::createInactive("BottomCell");
        t->tag = Hexa::BottomCell::kTag;
        t->setLayer(kBoardLayer);
        t->addComponent<BoxCollider>()->setSize({0.9f, 0.2f, 0.9f});
        auto* cell = t->addComponent<Hexa::BottomCell>();
        cell->bottomMask = 1 << kBoardLayer;
        GameObject* tile = GameObject::create("Tile", &t->transform());
        tile->addComponent<MeshFilter>();
        cell->meshRenderer = tile->addComponent<MeshRenderer>();
        cell->cellMaterial = Material::create("Standard", "Cell");
        cell->cellSelectedMaterial = Material::create("Standard", "Selected");
        cell->lockMaterial = Material::create("Standard", "Locked");
        cell->lockObj = GameObject::create("Lock", &t->transform());
        return t;
    }
    static GameObject* cellTemplate() {
        GameObject* t = GameObject::createInactive("HexaCell");
        auto* cell = t->addComponent<Hexa::HexaCell>();
        t->addComponent<MeshFilter>();
        cell->meshRenderer = t->addComponent<MeshRenderer>();
        return t;
    }
    static GameObject* columnTemplate() {
        GameObject* t = GameObject::createInactive("HexaColumn");
        t->tag = "CellColumn";
        t->setLayer(kColumnLayer);
        t->addComponent<BoxCollider>();
        t->addComponent<Hexa::HexaColumn>()->bottomCellMaksk = 1 << kBoardLayer;
        return t;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness;  // lives for the whole run
    Harness& h = *harness;
    h.put("levels/map_1", std::string(reinterpret_cast<const char*>(data), size));
    // Level 1 plays the record (or board 2 in its place); level 3 lies past the run and repeats a board.
    for (int level : {1, 3}) {
        h.game->levelIndex = level;
        h.generator->resetLevelCounters();
        h.generator->genMap();
        if (h.generator->bottomCellList.size() > size_t(Hexa::BoardGenerator::kMaxCells)) std::abort();
        h.engine.runFrames(1, 1.f / 60.f);
        h.generator->clearMap();
        h.engine.runFrames(1, 1.f / 60.f);
    }
    Resources::unloadAll();
    return 0;
}
