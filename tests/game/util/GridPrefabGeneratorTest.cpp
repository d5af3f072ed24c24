/*
 * Checks what generating a grid does in the running game: the children already there are removed,
 * no new instances are placed, and a generator without settings throws.
 */
#include "game/util/GridPrefabGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

TEST(GridPrefabGeneratorTest, ClearsItsChildrenAndPlacesNoEditorInstancesInTheGame) {
    struct Case {
        int countX, countY;
    };
    // A grid of 0 by 3 has no cells and one of 2 by 2 has four, yet both must end without children
    // or log entries. Each case gets its own engine, so no object carries over.
    for (const Case c : {Case{0, 3}, Case{2, 2}}) {
        engine::LogCapture log;
        engine::Engine engine;
        engine::GameObject* grid = engine::GameObject::create("Grid");
        for (const char* name : {"a", "b", "c"})
            engine::GameObject::create(name, &grid->transform());
        auto* generator = grid->addComponent<GridPrefabGenerator>();
        generator->countX = c.countX;
        generator->countY = c.countY;
        generator->prefabSize = {1, 1, 1};
        generator->prefabs.emplace_back("tests/assets/spark");
        generator->generate();
        EXPECT_EQ(grid->transform().childCount(), 0) << c.countX;
        EXPECT_TRUE(log.texts().empty()) << ::testing::PrintToString(log.texts());
    }
}

TEST(GridPrefabGeneratorTest, WithoutASizeOrTemplatesGenerateFails) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* generator = engine::GameObject::create("Grid")->addComponent<GridPrefabGenerator>();
    // Neither prefabSize nor prefabs has been filled in, and the caller sees that as an exception
    // instead of a log entry.
    EXPECT_THROW(generator->generate(), std::out_of_range);
}

}  // namespace
