/*
 * Instantiates the model's effect template at the spawner. Start, enable and outside calls go
 * through spawn(), which makes one instance and, if that worked, may start the repeat task. The
 * task calls spawnOnce() directly, so a repeat does not start another chain. `particleSystem`
 * moves on to the newest instance, and pausing and playing act on that one alone.
 */
#include "game/core/SpawnEffectModel.h"

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/util/ParticleSystemAutoDestroy.h"

void SpawnEffectModel::describe(engine::TypeBuilder<SpawnEffectModel>& t) {
    t.field("model", &SpawnEffectModel::model)
        .field("spawnOnStart", &SpawnEffectModel::spawnOnStart)
        .field("spawnOnEnable", &SpawnEffectModel::spawnOnEnable)
        .field("setLevelParent", &SpawnEffectModel::setLevelParent)
        .field("pauseWhenDisabled", &SpawnEffectModel::pauseWhenDisabled)
        .field("multiSpawnPeriod", &SpawnEffectModel::multiSpawnPeriod)
        .operation("spawn", &SpawnEffectModel::spawn)
        .operation("generate", &SpawnEffectModel::generate);
}

void SpawnEffectModel::start() {
    if (spawnOnStart) spawn();
}

void SpawnEffectModel::onEnable() {
    // Spawning comes before playing, so play() reaches the new effect's particles and not those of
    // the one before.
    if (spawnOnEnable) spawn();
    if (pauseWhenDisabled)
        if (engine::ParticleSystem* particles = particleSystem.get()) particles->play();
}

void SpawnEffectModel::onDisable() {
    if (pauseWhenDisabled)
        if (engine::ParticleSystem* particles = particleSystem.get()) particles->pause();
}

void SpawnEffectModel::spawn() {
    if (!spawnOnce()) return;
    // A running chain keeps its rhythm. With a period of 2, a second call after 1 second adds one
    // effect at once, and the chain still spawns at 2 and 4 seconds.
    if (multiSpawnPeriod != 0 && !repeat_.isRunning()) repeat_ = startTask(doRepeatSpawn());
}

engine::GameObject* SpawnEffectModel::spawnOnce() {
    EffectModel* effect = model.get();
    engine::GameObject* prefab = effect ? effect->effectPrefab.get() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* instance =
        engine::instantiate(*prefab, transform().position(), transform().rotation(), &transform());
    if (!instance) return nullptr;
    instance->addComponent<ParticleSystemAutoDestroy>();
    particleSystem = instance->getComponent<engine::ParticleSystem>();
    // Replaces the world rotation given at instantiation with the template's local one, so the
    // effect is turned relative to the spawner. This must come before the move below, after which
    // a local rotation would be relative to the level.
    instance->transform().setLocalRotation(prefab->transform().localRotation());
    if (setLevelParent) TransformExtensionsPR::setLevelParent(&instance->transform());
    return instance;
}

engine::Task SpawnEffectModel::doRepeatSpawn() {
    // The period is read again each round. Setting it to 0 ends the chain, but a wait already
    // running still finishes with one more effect.
    while (multiSpawnPeriod != 0) {
        co_await engine::waitSeconds(multiSpawnPeriod);
        spawnOnce();
    }
}

PP_TYPE_IMPL(SpawnEffectModel)
