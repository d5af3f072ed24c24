// Advances `cutScene` each time another collider enters its trigger volume; every entry counts.
#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/CutScene.h"

class AdvanceCutSceneTrigger : public engine::Behaviour, public engine::CollisionListener {
    PP_TYPE(AdvanceCutSceneTrigger, engine::Behaviour)
  public:
    engine::Handle<CutScene> cutScene;

    static void describe(engine::TypeBuilder<AdvanceCutSceneTrigger>& t) {
        t.field("cutScene", &AdvanceCutSceneTrigger::cutScene);
    }

    void onTriggerEnter(engine::Collider&) override {
        if (CutScene* scene = cutScene.get()) scene->advanceCutScene();
    }
};
