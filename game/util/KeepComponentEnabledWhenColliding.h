// While enabled, every monitorPeriod seconds sets componentToEnable enabled when a lasting contact (a
// solid contact or a collider inside a trigger volume, heard through the stay reports) was seen in that
// period, disabled otherwise; `reverse` swaps the two. Disabling stops the monitor; the next enabling
// decides one period later.
#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class KeepComponentEnabledWhenColliding : public engine::Behaviour, public engine::CollisionListener {
    PP_TYPE(KeepComponentEnabledWhenColliding, engine::Behaviour)
  public:
    float monitorPeriod = 0.5f;
    bool didCollisionOccurSinceLastTick = false;
    bool reverse = false;
    engine::Handle<engine::Behaviour> componentToEnable;

    static void describe(engine::TypeBuilder<KeepComponentEnabledWhenColliding>& t);

    void onCollisionStay(const engine::Collision&) override { didCollisionOccurSinceLastTick = true; }
    void onTriggerStay(engine::Collider&) override { didCollisionOccurSinceLastTick = true; }

  protected:
    void onEnable() override { startTask(monitor()); }
    void onDisable() override { stopAllTasks(); }

  private:
    engine::Task monitor();
};
