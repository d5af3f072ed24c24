/*
 * Exercises what ProgressProvider itself contributes to a subclass: easing, default field values
 * and the offer to a level's HUD. The first two tests read a lone provider directly and need no
 * frames. The last one places providers inside and outside a level with a recording HUD and lets
 * the engine run, because the offer is made when a provider starts and not when it is added.
 */
#include "game/core/ProgressProvider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "game/core/GameScreen.h"
#include "game/core/Level.h"

namespace {

class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    float value = 1;
    float getProgress() override { return value; }
};

// A HUD that writes down the providers offered to it.
class RecordingHud : public GameScreen, public LevelHud {
    PP_TYPE_INLINE(RecordingHud, GameScreen)
  public:
    // Offers are kept in order and with repeats, so a second offer of the same provider would show
    // in the size.
    std::vector<ProgressProvider*> offered;
    void hideAndDestroy(float) override {}
    void hideAndDestroy() override {}
    bool isButtonAtScreenPosition(engine::Vector2) override { return false; }
    void setProgressProvider(ProgressProvider* provider, bool) override { offered.push_back(provider); }
};

TEST(ProgressProviderTest, ApplyEaseScalesTheLinearValueOrTheEasedOneWithoutClamping) {
    engine::Engine engine;
    auto* provider = engine::GameObject::create("Provider")->addComponent<FixedProgress>();
    struct Row {
        engine::Ease ease;
        float multiplier;
        float input;
        float expected;
    };
    // The multiplier is applied after the ease: InQuad at 0.4 gives 0.16, doubled to 0.32, whereas
    // doubling first would give 0.8 squared, 0.64. Linear at 1.5 stays 1.5, which shows that input
    // above 1 is not cut off.
    for (const Row& row :
         {Row{engine::Ease::Linear, 2, 0.4f, 0.8f}, Row{engine::Ease::Linear, 1, 1.5f, 1.5f},
          Row{engine::Ease::InQuad, 2, 0.4f, 2 * 0.16f},
          Row{engine::Ease::OutQuad, 1, 0.5f, engine::evaluate(engine::Ease::OutQuad, 0.5f)}}) {
        provider->progressEase = row.ease;
        provider->progressMultiplier = row.multiplier;
        EXPECT_NEAR(provider->applyEase(row.input), row.expected, 1e-6f)
            << int(row.ease) << " at " << row.input;
    }
}

TEST(ProgressProviderTest, TheConstructorDefaultsAreThoseDesignersRelyOn) {
    engine::Engine engine;
    auto* provider = engine::GameObject::create("Provider")->addComponent<FixedProgress>();
    EXPECT_FLOAT_EQ(provider->delayBeforeFinish, 1);
    EXPECT_EQ(provider->progressEase, engine::Ease::Linear);
    EXPECT_FLOAT_EQ(provider->progressMultiplier, 1);
    EXPECT_FALSE(provider->autoAssignToLevel);
    EXPECT_FALSE(provider->ignoredByParentCompositeProgressProvider);
    EXPECT_FALSE(provider->shouldIgnore());
}

TEST(ProgressProviderTest, AtStartedOnlyAnAutoAssignedProviderIsOfferedToItsLevelsHud) {
    engine::LogCapture log;
    engine::Engine engine;
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    auto* hud = engine::GameObject::create("Hud", &level->transform())->addComponent<RecordingHud>();
    level->levelUi = hud;
    auto* assigned = engine::GameObject::create("A", &level->transform())->addComponent<FixedProgress>();
    // Setting the flag after addComponent is early enough, since it is read once the frames below
    // run.
    assigned->autoAssignToLevel = true;
    auto* plain = engine::GameObject::create("B", &level->transform())->addComponent<FixedProgress>();
    // Outside any level there is nobody to offer it to.
    auto* outside = engine::GameObject::create("C")->addComponent<FixedProgress>();
    outside->autoAssignToLevel = true;
    // Without a HUD template the level keeps the HUD set here.
    engine.runFrames(8, 1.f / 60.f);

    // Both providers initialize whether or not they are offered; the flag decides about the offer
    // alone.
    EXPECT_TRUE(assigned->isInitialized());
    EXPECT_TRUE(plain->isInitialized());
    // One entry is expected from three providers: B sits under the level but lacks the flag, and C
    // has the flag but no level above it.
    ASSERT_EQ(hud->offered.size(), 1u);
    EXPECT_EQ(hud->offered[0], assigned);
}

}  // namespace
