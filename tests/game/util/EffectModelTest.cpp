/*
 * Loads an effect description from the test assets, follows its reference to an effect template
 * and instantiates that, expecting one child and an empty log.
 */
#include "game/util/EffectModel.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"

namespace {

TEST(EffectModelTest, NamesAnEffectTemplateThatInstantiates) {
    engine::LogCapture log;
    engine::Engine engine;
    const EffectModel* model = engine::Resources::load<EffectModel>("tests/assets/confetti");
    // The fatal checks guard the dereferences that follow.
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->effectPrefab);
    EXPECT_EQ(model->effectPrefab.path(), "tests/assets/spark");
    engine::GameObject* effect = engine::instantiate(*model->effectPrefab);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().childCount(), 1);
    EXPECT_TRUE(log.texts().empty()) << ::testing::PrintToString(log.texts());
    // Loaded resources are reached through static calls, so they are released here rather than
    // left for later tests.
    engine::Resources::unloadAll();
}

}  // namespace
