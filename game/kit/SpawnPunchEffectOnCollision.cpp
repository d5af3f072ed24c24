/*
 * Links a contact watcher on the struck object to a reusable effect spawner below this one.
 * start() configures the watcher and keeps a handle to it; its listener later calls spawnEffect(),
 * which reads the contact back through that handle. Because of this, spawnEffect() does nothing
 * until start() has succeeded and a contact has been recorded.
 */
#include "game/kit/SpawnPunchEffectOnCollision.h"

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "game/services/CommonEffect.h"
#include "game/util/CommonEffectSpawner.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TriggerEventOnCollision.h"

void SpawnPunchEffectOnCollision::describe(engine::TypeBuilder<SpawnPunchEffectOnCollision>& t) {
    t.field("target", &SpawnPunchEffectOnCollision::target)
        .field("hitter", &SpawnPunchEffectOnCollision::hitter)
        .operation("spawnEffect", &SpawnPunchEffectOnCollision::spawnEffect);
}

void SpawnPunchEffectOnCollision::start() {
    engine::GameObject* struck = target.get();
    engine::GameObject* striker = hitter.get();
    if (!struck || !striker) {
        engine::Log::error("SpawnPunchEffectOnCollision on " + gameObject().name() +
                           " needs a target and a hitter");
        return;
    }
    TriggerEventOnCollision* watcher = struck->addComponent<TriggerEventOnCollision>();
    watcher->triggerOnEnter = true;
    watcher->triggerOnStay = false;
    watcher->triggerOnExit = false;
    watcher->fireOnlyOnce = false;
    watcher->cooldownBetweenFiring = kCooldownSeconds;
    watcher->optionalTargetParent = &striker->transform();
    // The listener captures this as a bare pointer, so it must not run once this component is
    // gone.
    watcher->listeners.addListener([this] { spawnEffect(); }, this);
    trigger = watcher;
}

void SpawnPunchEffectOnCollision::spawnEffect() {
    TriggerEventOnCollision* watcher = trigger.get();
    // Only solid contacts carry a point to put the effect at.
    if (!watcher || watcher->lastCollision.contacts.empty()) return;
    const engine::Vector3 point = watcher->lastCollision.contacts.front().point;
    if (!spawner) {
        engine::GameObject* holder = PrefabUtils::newGameObject(&transform(), "Spawner");
        CommonEffectSpawner* created = holder->addComponent<CommonEffectSpawner>();
        created->setLevelParent = true;
        // Cancels the inherited scale so that effects keep their size: under a world scale of 2
        // the holder gets 0.5. Only x is read, so this expects a uniform scale.
        holder->transform().setLocalScale(engine::Vector3(1, 1, 1) / transform().lossyScale().x);
        spawner = created;
    }
    spawner->effectType = CommonEffect::getRandomHitEffect();
    const engine::Camera* camera = engine::Camera::main();
    // Subtracting the camera's forward brings the effect nearer: with the view along +z, a contact
    // at z 5 gives z 4. Without a main camera the effect stays at the contact point.
    const engine::Vector3 towardsCamera = camera ? camera->transform().forward() : engine::Vector3(0, 0, 0);
    spawner->transform().setPosition(point - towardsCamera);
}

PP_TYPE_IMPL(SpawnPunchEffectOnCollision)
