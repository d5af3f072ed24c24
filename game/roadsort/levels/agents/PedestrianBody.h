// The animated body of a pedestrian, the root of each body template of the road-sorting registry (one per
// body type): it plays the trigger of each movement on its animator, takes the road colour on its
// renderer and equips its accessories when it starts. A body without an animator plays nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/agents/PedestrianAccessoryDefinition.h"
#include "game/roadsort/levels/agents/PedestrianMovement.h"

namespace RoadSort {

class Pedestrian;

class PedestrianBody : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PedestrianBody, LevelStartAwareBehavior, "RoadSort.PedestrianBody")
  public:
    static inline const char* const kCelebrateTrigger = "Celebrate";

    static void describe(engine::TypeBuilder<PedestrianBody>& t);

    PedestrianBodyType bodyType = PedestrianBodyType::Stickman;
    std::vector<engine::Handle<PedestrianAccessoryDefinition>> accessories;
    // Replace the usual trigger of their movement (the first entry of a movement counts).
    std::vector<MovementAnimationTrigger> movementTriggers;
    // The first animator and renderer below the body when none are set.
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Renderer> renderer;
    engine::Handle<Pedestrian> pedestrian;
    bool assignRoadColor = true;

    // The registry's body template of that type; none when there is none.
    static const PedestrianBody* getPrefab(PedestrianBodyType type);
    // The usual trigger of a movement: "Idle", "Walk", "WalkBack", "Sit", "Wave", "Talk"; empty otherwise.
    static std::string defaultAnimationTrigger(PedestrianMovement movement);

    // The trigger of the first entry of movementTriggers with that movement, else the usual one.
    virtual std::string getAnimationTrigger(PedestrianMovement movement) const;
    // Sets that trigger on the animator (or cross-fades to the clip of that name).
    void animate(PedestrianMovement movement);
    void playTrigger(const std::string& trigger);
    // Tints the renderer with the road colour (nothing for Unknown or when assignRoadColor is off).
    virtual void assignRendererColor(Common::ColorType color);
    virtual void handleCameraFocusedOnPedestrian();
    // Equips every accessory in list order, once.
    void initialize() override;

  protected:
    void awake() override;

  private:
    bool equipped_ = false;
};

}  // namespace RoadSort
