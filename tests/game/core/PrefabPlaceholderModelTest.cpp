/*
 * Loads a placeholder model asset and checks that its id, bounds and prefab reference are filled
 * in without a single log line.
 */
#include "game/core/PrefabPlaceholderModel.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"

namespace {

TEST(PrefabPlaceholderModelTest, LoadsItsIdBoundsAndTemplate) {
    engine::LogCapture log;
    engine::Engine engine;
    const auto* model = engine::Resources::load<PrefabPlaceholderModel>("tests/assets/crate_placeholder");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->modelId, "crate");
    EXPECT_EQ(model->bounds.center, engine::Vector3(0, 0.5f, 0));
    EXPECT_EQ(model->bounds.extents, engine::Vector3(1, 0.5f, 2));
    // Asserted, not expected, because the next line dereferences the prefab.
    ASSERT_TRUE(model->prefab);
    EXPECT_EQ(model->prefab->name(), "Spark");
    EXPECT_TRUE(log.texts().empty()) << ::testing::PrintToString(log.texts());
    // Unloads while the engine is still alive; the engine is destroyed when the test body ends.
    engine::Resources::unloadAll();
}

}  // namespace
