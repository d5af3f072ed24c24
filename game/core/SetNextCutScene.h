// Re-chain cut scenes when enabled: after `delay` seconds of game time (always at least into a later frame)
// SetNextCutScene sets previous.next to `next` (none ends the chain at previous), first waiting for the
// end of that frame with waitForEndOfFrame, and then advances previous with advanceImmediately;
// AssignNextCutScene only re-chains. Every enabling starts a task of its own.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/CutScene.h"

class SetNextCutScene : public engine::Behaviour {
    PP_TYPE(SetNextCutScene, engine::Behaviour)
  public:
    engine::Handle<CutScene> previous;
    engine::Handle<CutScene> next;
    bool advanceImmediately = false;
    bool waitForEndOfFrame = false;
    float delay = 0;

    static void describe(engine::TypeBuilder<SetNextCutScene>& t);

  protected:
    void onEnable() override { startTask(rechain()); }

  private:
    engine::Task rechain();
};

class AssignNextCutScene : public engine::Behaviour {
    PP_TYPE(AssignNextCutScene, engine::Behaviour)
  public:
    engine::Handle<CutScene> previous;
    engine::Handle<CutScene> next;
    float delay = 0;

    static void describe(engine::TypeBuilder<AssignNextCutScene>& t);

  protected:
    void onEnable() override { startTask(rechain()); }

  private:
    engine::Task rechain();
};
