// Names a common effect to put at its position; spawn() creates nothing, so the spawner only carries the
// chosen type (and its listeners) for scene events.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/CommonEffectType.h"

class CommonEffect;

class CommonEffectSpawner : public engine::Behaviour {
    PP_TYPE(CommonEffectSpawner, engine::Behaviour)
  public:
    // Named effectType because type() is the run-time type; the content field is "type".
    CommonEffectType effectType = CommonEffectType::Explosion;
    bool spawnOnStart = true;
    bool playSfx = true;
    bool setLevelParent = false;
    engine::PersistentEvent<engine::Handle<CommonEffect>> spawnListeners;

    static void describe(engine::TypeBuilder<CommonEffectSpawner>& t) {
        t.field("type", &CommonEffectSpawner::effectType)
            .field("spawnOnStart", &CommonEffectSpawner::spawnOnStart)
            .field("playSfx", &CommonEffectSpawner::playSfx)
            .field("setLevelParent", &CommonEffectSpawner::setLevelParent)
            .operation("spawn", &CommonEffectSpawner::spawn);
    }

    void spawn() {}
};
