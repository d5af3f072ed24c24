// The moves of the built-in pedestrian bodies, made in code: an animator controller whose states
// "Idle", "Walk", "WalkBack", "Run", "Sit", "Wave", "Talk", "Celebrate" and "RideBike" sway, bob and hop
// the figure, each entered by the trigger of the same name. The controller and its clips belong to the
// body template (a PedestrianAnimationSet on its root) and are shared by every copy of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace RoadSort {

class PedestrianAnimationSet : public engine::Behaviour {
    PP_TYPE_NAMED(PedestrianAnimationSet, engine::Behaviour, "RoadSort.PedestrianAnimationSet")
  public:
    std::unique_ptr<engine::AnimatorController> controller;
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
};

struct PedestrianAnimations {
    // The trigger (and state) names of the controller.
    static const std::vector<std::string>& triggerNames();
    // Adds an animator to `root` that moves `figure` (a child of root) with the controller above.
    static engine::Animator* addAnimator(engine::GameObject& root, engine::Transform& figure);
};

}  // namespace RoadSort
