// A headless hexagon board for the family's tests: a fresh engine, a temporary settings store and content
// folder, captured log lines, a main camera, and a game manager with its pool (templates made in code:
// board cells on layer 8 with a flat collider, stacks on layer 9, plain cells), generator, controller and
// holder. The colour table holds colours 0 to 8, each with its own material.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/HexaCell.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/PoolManager.h"
#include "game/hexa/RegisterHexaTypes.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"

namespace hexatest {

// A layer number is a bit position in a mask: 1 << 8 selects board cells and leaves out stacks on
// layer 9.
constexpr int kBoardLayer = 8;
constexpr int kColumnLayer = 9;

// SetUp() builds and wires the objects but loads no level. A test goes on with buildLevel() or
// with the game's own start calls, and boardCell() finds nothing before that. A derived fixture
// that overrides SetUp() must call this one first.
class HexaBoardTest : public ::testing::Test {
  protected:
    // 1/64 has an exact binary form, so adding up frame times brings no rounding error: 64 frames
    // make exactly one second.
    static constexpr float kDt = 1.f / 64.f;

    void SetUp() override {
        // The types are registered first, because the content records written by the tests name
        // their types as text.
        game::registerHexaTypes();
        content.write("hexa/test_colors", colorTable());
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;

        engine::GameObject* root = engine::GameObject::create("Hexa");
        engine::GameObject* poolRoot = engine::GameObject::create("Pool", &root->transform());
        pool = poolRoot->addComponent<Hexa::PoolManager>();
        pool->poolParent = &poolRoot->transform();
        // The templates are inactive objects, so the pool holds patterns that take no part in the
        // scene themselves.
        pool->bottomCellTemplate = makeBottomCellTemplate();
        pool->hexaCellTemplate = makeCellTemplate();
        pool->hexaColumnTemplate = makeColumnTemplate();

        engine::GameObject* boardObject = engine::GameObject::create("Board", &root->transform());
        generator = boardObject->addComponent<Hexa::BoardGenerator>();
        controller = boardObject->addComponent<Hexa::BoardController>();
        engine::GameObject* holderObject =
            engine::GameObject::create("CellHolder", &boardObject->transform());
        holder = holderObject->addComponent<Hexa::CellHolder>();
        // A fixed seed makes the holder draw the same pieces on each run, so a failure can be
        // repeated.
        holder->random = engine::Random(7);
        controller->cellHolder = holder;
        // The generator takes the holder's transform, while the controller above takes the
        // component on the same object.
        generator->cellHolder = &holderObject->transform();

        game = root->addComponent<Hexa::GameManager>();
        game->poolManager = pool;
        game->boardGenerator = generator;
        game->boardController = controller;
        game->cellHolder = holder;
        // The path must match the one the colour table was written under at the top of this
        // method.
        game->colorConfig = engine::AssetRef<Hexa::ColorConfig>("hexa/test_colors");
    }

    void step(int frames = 1) { engine.runFrames(frames, kDt); }
    void runSeconds(float seconds) { engine.runSeconds(seconds, kDt); }

    // A record of the given cells ("{Row, Col, State}" objects) and goal.
    static std::string record(const std::string& cells, int target = 30,
                              const std::string& difficulty = "\"Easy\"") {
        // `difficulty` goes into the text as it stands, so the caller supplies the quotes of a
        // JSON string, as the default does. This also lets a test pass a value that is not a
        // string.
        return R"({"type": "MapDataLevelConfigSO", "fields": {"Goals": [{"Type": "AnyColor", "Target": )" +
               std::to_string(target) + R"(}], "Difficulty": )" + difficulty +
               R"(, "LevelData": {"Cells": [)" + cells + "]}}}";
    }
    static std::string cell(int row, int col, const std::string& state = "Open") {
        // `state` gets its quotes here, unlike the difficulty in record(), so it is passed as a
        // bare word.
        return R"({"Row": )" + std::to_string(row) + R"(, "Col": )" + std::to_string(col) +
               R"(, "State": ")" + state + R"("})";
    }
    // The 7-cell flower: the centre and its six neighbours.
    static std::string flowerCells() {
        // Columns are staggered, so the neighbours in columns -1 and 1 lie in rows 0 and -1. A
        // cell such as (1, 1) does not touch the centre and is not on this board.
        return cell(0, 0) + "," + cell(1, 0) + "," + cell(0, 1) + "," + cell(-1, 1) + "," + cell(-1, 0) +
               "," + cell(-1, -1) + "," + cell(0, -1);
    }

    // Builds level `level` from the temporary content; the pool filled first.
    void buildLevel(int level) {
        // The order matters: the level is chosen and the pool filled before genMap() builds the
        // cells, and the counters are reset so nothing carries over from a level built earlier.
        game->levelIndex = level;
        pool->initPool();
        generator->resetLevelCounters();
        generator->genMap();
    }

    // The integer under `key` in the settings file as it stands on disk (-1 when missing), read by a second
    // store opened on the same file: what a restart after a kill would find.
    int onDisk(const char* key) const {
        // The second argument swallows the messages of this extra store, so reading the disk adds
        // no lines to those a test counts.
        const engine::Settings disk(settings.file(), [](std::string) {});
        // A stored -1 cannot be told from a missing key.
        return disk.getInt(key, -1);
    }

    Hexa::BottomCell* boardCell(int row, int col) const {
        // Dead handles are skipped. The result is null when the map has no such cell, and most
        // callers use it unchecked, so a test must ask for cells of its own map.
        for (const auto& handle : generator->bottomCellList)
            if (Hexa::BottomCell* c = handle.get(); c && c->row == row && c->column == col) return c;
        return nullptr;
    }

    // Stacks groups on a board cell as a dropped piece would.
    Hexa::HexaColumn* placeStack(Hexa::BottomCell* target, std::vector<Hexa::ColumnData> groups) {
        // The piece is a carrier: its groups are added to the column the cell already has, and
        // then it goes back to the pool.
        Hexa::HexaColumn* piece = pool->getHexaColumn();
        piece->initColumn();
        piece->createColumn({std::move(groups)});
        Hexa::HexaColumn* stack = target->hexaColumn.get();
        stack->addCellColumn(piece);
        // Emptied before it is returned, so the pool does not hand out a piece that still lists
        // these groups.
        piece->emptyColumnData();
        pool->removeHexaColumn(piece);
        // Each call adds the stack to the list again, so call this once per cell. No merging is
        // started here, unlike a real drop.
        controller->hexaColumnsInMap.emplace_back(stack);
        return stack;
    }

    std::shared_ptr<engine::Material> colorMaterial(int colorID) const {
        // The colour id is used as a list index. This holds because colorTable() writes id k at
        // position k, and ids must stay within 0 to 8.
        return game->colorConfig->colorList[size_t(colorID)].material;
    }

    // Destruction runs from the bottom up, so the engine goes before the content, the settings and
    // the log capture that its objects may still use.
    engine::LogCapture log;
    gametest::TempSettings settings;
    gametest::TempContent content;
    engine::Engine engine;
    // These pointers do not own their objects, which live in the engine. They stay null until
    // SetUp() has run.
    engine::Camera* camera = nullptr;
    Hexa::GameManager* game = nullptr;
    Hexa::PoolManager* pool = nullptr;
    Hexa::BoardGenerator* generator = nullptr;
    Hexa::BoardController* controller = nullptr;
    Hexa::CellHolder* holder = nullptr;

  private:
    static std::string colorTable() {
        std::string items;
        for (int k = 0; k <= 8; ++k) {
            // The comma goes in front of each item except the first, as JSON allows none after the
            // last.
            if (k) items += ",";
            // The red part is k / 8, from 0 for colour 0 through 0.5 for colour 4 to 1 for colour
            // 8, so no two materials share a colour.
            items += R"({"colorID": )" + std::to_string(k) + R"(, "material": {"name": "Colour )" +
                     std::to_string(k) + R"(", "color": [)" + std::to_string(k / 8.0) + ", 0.5, 0.5]}}";
        }
        return R"({"type": "ColorConfig", "fields": {"colorList": [)" + items + "]}}";
    }
    static engine::GameObject* makeTemplate(const std::string& name) {
        // Inactive, so the components added afterwards do not wake on a half-filled template.
        return engine::GameObject::createInactive(name);
    }
    engine::GameObject* makeBottomCellTemplate() {
        engine::GameObject* t = makeTemplate("BottomCell");
        t->tag = Hexa::BottomCell::kTag;
        t->setLayer(kBoardLayer);
        auto* box = t->addComponent<engine::BoxCollider>();
        box->setSize({0.9f, 0.2f, 0.9f});
        auto* cellComponent = t->addComponent<Hexa::BottomCell>();
        cellComponent->bottomMask = 1 << kBoardLayer;
        // The renderer sits on a child tile, while the collider, tag and layer stay on the root
        // that the cell component belongs to.
        engine::GameObject* tile = engine::GameObject::create("Tile", &t->transform());
        tile->addComponent<engine::MeshFilter>();
        cellComponent->meshRenderer = tile->addComponent<engine::MeshRenderer>();
        // Three separate materials let a test tell a plain, a selected and a locked cell apart by
        // the one in use.
        cellComponent->cellMaterial = engine::Material::create("Standard", "Cell");
        cellComponent->cellSelectedMaterial = engine::Material::create("Standard", "Selected");
        cellComponent->lockMaterial = engine::Material::create("Standard", "Locked");
        cellComponent->lockObj = engine::GameObject::create("Lock", &t->transform());
        return t;
    }
    static engine::GameObject* makeCellTemplate() {
        engine::GameObject* t = makeTemplate("HexaCell");
        auto* cellComponent = t->addComponent<Hexa::HexaCell>();
        t->addComponent<engine::MeshFilter>();
        cellComponent->meshRenderer = t->addComponent<engine::MeshRenderer>();
        return t;
    }
    static engine::GameObject* makeColumnTemplate() {
        engine::GameObject* t = makeTemplate("HexaColumn");
        t->tag = "CellColumn";
        t->setLayer(kColumnLayer);
        t->addComponent<engine::BoxCollider>();
        auto* column = t->addComponent<Hexa::HexaColumn>();
        // The mask names the board layer and not the column's own, so a search with it finds cells
        // and passes over other stacks.
        column->bottomCellMaksk = 1 << kBoardLayer;
        return t;
    }
};

}  // namespace hexatest
