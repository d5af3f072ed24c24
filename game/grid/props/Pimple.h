// A bump on a touch surface that pops when the player touches it: a touch going down on the touch plane
// (on this object or above it) closer than touchDistance to the bump, measured in x and y only, swells
// it and turns its first visible mesh to `color` over a second; half a second after the touch the
// explosion effect (moved under the touch plane beforehand, so that it outlives the bump) shows and the
// bump's object goes inactive. A bump pops at most once; touches during the pop change nothing.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/guidepoints/TouchPlane.h"

class Pimple : public engine::Behaviour {
    PP_TYPE(Pimple, engine::Behaviour)
  public:
    static constexpr float kSwellSeconds = 1.0f;
    static constexpr float kPopDelay = 0.5f;
    static constexpr int kRendererSearchDepth = 5;
    static inline const engine::Vector3 kSwellScale{1.2f, 1.2f, 6.0f};

    bool activated = false;
    engine::Handle<TouchPlane> touchPlane;
    float touchDistance = 0.1f;
    engine::Handle<engine::GameObject> explosionEffect;
    engine::Color color;

    static void describe(engine::TypeBuilder<Pimple>& t);

    void handleTouchToggled(engine::Vector3 position, bool touchDown);
    engine::Task activatePimple();

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void subscribe();
    bool started_ = false;
    engine::Connection toggleConnection_;
};
