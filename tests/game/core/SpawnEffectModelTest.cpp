/*
 * Looks at when SpawnEffectModel creates effect instances, which it places as its own children, so
 * the tests count children after a number of frames. Spawning can come from an explicit call, from
 * start, from activation or from a repeating period. The remaining tests cover how a finished
 * effect removes itself and how an intensity ratio is mapped onto a particle system.
 */
#include "game/core/SpawnEffectModel.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/util/CommonEffectType.h"
#include "game/util/ParticleSetters.h"
#include "game/util/ParticleSystemAutoDestroy.h"

namespace {

class SpawnEffectModelTest : public ::testing::Test {
  protected:
    // The destructor body runs before the members are destroyed, so the resources are unloaded
    // while the engine still exists.
    ~SpawnEffectModelTest() override { engine::Resources::unloadAll(); }

    // A spawner over the test confetti model, not spawning by itself unless told.
    SpawnEffectModel* makeSpawner(float period, bool onStart = false) {
        // The object stays inactive until its fields are set, because activation and start act on
        // them.
        engine::GameObject* object = engine::GameObject::createInactive("Spawner");
        auto* spawner = object->addComponent<SpawnEffectModel>();
        spawner->model = engine::AssetRef<EffectModel>(std::string("tests/assets/confetti"));
        spawner->spawnOnStart = onStart;
        spawner->multiSpawnPeriod = period;
        object->setActive(true);
        return spawner;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(SpawnEffectModelTest, RepeatsEveryPeriodUntilDeactivatedWithOneChainHoweverOftenCalled) {
    SpawnEffectModel* spawner = makeSpawner(2.f);
    spawner->spawn();
    EXPECT_EQ(spawner->transform().childCount(), 1) << "spawns at once";
    spawner->spawn();  // an outside call starts no second chain
    EXPECT_EQ(spawner->transform().childCount(), 2);

    // Two spawns came from the calls at 0 s, and one chain adds a third at 2 s and a fourth at 4
    // s. A second chain would already make four after 2.1 s. The odd frame puts the check past the
    // period and not right on it.
    engine.runFrames(21, 0.1f);  // 2.1 s
    EXPECT_EQ(spawner->transform().childCount(), 3);
    engine.runFrames(20, 0.1f);  // 4.1 s
    EXPECT_EQ(spawner->transform().childCount(), 4);

    spawner->gameObject().setActive(false);
    // Five seconds cover two more periods, so a chain that survived deactivation would show up in
    // the count.
    engine.runFrames(50, 0.1f);
    EXPECT_EQ(spawner->transform().childCount(), 4);
}

TEST_F(SpawnEffectModelTest, SpawnsOnStartByDefaultAndEachInstanceRemovesItself) {
    SpawnEffectModel* spawner = makeSpawner(0, true);
    engine.runFrames(2, 0.1f);
    ASSERT_EQ(spawner->transform().childCount(), 1);
    engine::GameObject& effect = spawner->transform().children()[0]->gameObject();
    EXPECT_NE(effect.getComponent<ParticleSystemAutoDestroy>(), nullptr);
    engine.runFrames(10, 0.1f);
    EXPECT_EQ(spawner->transform().childCount(), 1) << "no repeat without a period";
}

TEST_F(SpawnEffectModelTest, BothFlagsSpawnTwiceOnTheFirstActivation) {
    engine::GameObject* object = engine::GameObject::createInactive("Spawner");
    // Set up by hand because makeSpawner overwrites spawnOnStart. Its default is on, so together
    // with spawnOnEnable the first activation yields two effects.
    auto* spawner = object->addComponent<SpawnEffectModel>();
    spawner->model = engine::AssetRef<EffectModel>(std::string("tests/assets/confetti"));
    spawner->spawnOnEnable = true;
    object->setActive(true);
    engine.runFrames(2, 0.1f);
    EXPECT_EQ(object->transform().childCount(), 2);
}

TEST_F(SpawnEffectModelTest, WithoutATemplateNothingSpawns) {
    auto* spawner = engine::GameObject::create("Spawner")->addComponent<SpawnEffectModel>();
    spawner->multiSpawnPeriod = 1;
    spawner->spawn();
    // 1.5 s covers the start, the explicit call and one period, and none of them may create a
    // child without a template.
    engine.runFrames(15, 0.1f);
    EXPECT_EQ(spawner->transform().childCount(), 0);
}

TEST_F(SpawnEffectModelTest, AutoDestroyRemovesTheObjectAfterItsParticlesDie) {
    engine::GameObject* effect = engine::GameObject::create("Effect");
    auto* particles = effect->addComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->duration = 0.2f;
    particles->startLifetime = 0.2f;
    effect->addComponent<ParticleSystemAutoDestroy>()->delay = 0.5f;
    // The handle turns empty once the object is destroyed, whereas the raw pointer would dangle.
    const engine::Handle<engine::GameObject> handle(effect);
    // At 0.3 s the effect must still exist. Emission ends at 0.2 s, the last particle dies by
    // about 0.4 s and the delay adds 0.5 s, so the object is gone well before the 2.3 s reached
    // below.
    engine.runFrames(3, 0.1f);
    EXPECT_TRUE(handle.get());
    engine.runFrames(20, 0.1f);
    EXPECT_FALSE(handle.get());
}

TEST_F(SpawnEffectModelTest, IntensityRatioPlacesCountLifetimeAndGravity) {
    engine::GameObject* object = engine::GameObject::create("Effect");
    auto* particles = object->addComponent<engine::ParticleSystem>();
    auto* intensity = object->addComponent<TransitionParticleEffectIntensity>();
    intensity->particleSystem = particles;
    intensity->minParticleCount = 10;
    intensity->maxParticleCount = 15;
    intensity->minStartLifetime = 1;
    intensity->maxStartLifetime = 3;
    intensity->maxGravityModifier = 2;
    // Halfway between 10 and 15 is 12.5, kept as the whole number 12. The lifetime is 1 + 0.5 * 2
    // = 2, and gravity runs from 0 to its maximum, so 0.5 * 2 = 1.
    intensity->setRatio(0.5f);
    EXPECT_EQ(particles->maxParticles, 12);
    EXPECT_FLOAT_EQ(particles->startLifetime.constant(), 2);
    EXPECT_FLOAT_EQ(particles->gravityModifier, 1);
    // A ratio of 7 acts as 1 and gives the maximum of 15.
    intensity->setRatio(7.f);
    EXPECT_EQ(particles->maxParticles, 15) << "clamped";
}

}  // namespace
