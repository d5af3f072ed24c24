/*
 * Checks that a CommonEffect adds a self-destruct component to an object that has none and leaves
 * an existing one as configured, and that the random hit effect stays within its range of types.
 */
#include "game/services/CommonEffect.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/util/ParticleSystemAutoDestroy.h"

namespace {

TEST(CommonEffectTest, AnEffectWithoutAutoDestroyGetsOneOfOneAndAHalfSeconds) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* bare = engine::GameObject::create("Bare");
    bare->addComponent<CommonEffect>();
    engine::GameObject* own = engine::GameObject::create("Own");
    own->addComponent<ParticleSystemAutoDestroy>()->delay = 3;
    own->addComponent<CommonEffect>();
    // Two frames give the components time to start. The 0.2 s that pass are well short of both
    // delays, so the objects still exist when they are inspected.
    engine.runFrames(2, 0.1f);

    ASSERT_EQ(bare->getComponents<ParticleSystemAutoDestroy>().size(), 1u);
    EXPECT_FLOAT_EQ(bare->getComponent<ParticleSystemAutoDestroy>()->delay, 1.5f);
    ASSERT_EQ(own->getComponents<ParticleSystemAutoDestroy>().size(), 1u);
    EXPECT_FLOAT_EQ(own->getComponent<ParticleSystemAutoDestroy>()->delay, 3.f);
}

TEST(CommonEffectTest, RandomHitEffectsAreOnlyBangToZap) {
    std::set<CommonEffectType> seen;
    for (int i = 0; i < 500; ++i) {
        const CommonEffectType type = CommonEffect::getRandomHitEffect();
        EXPECT_GE(int(type), int(CommonEffectType::Bang));
        EXPECT_LE(int(type), int(CommonEffectType::Zap));
        seen.insert(type);
    }
    // All ten types must turn up. With an even draw, 500 tries miss one of them with a chance of
    // about 1 in 10^22.
    EXPECT_EQ(seen.size(), 10u);
}

}  // namespace
