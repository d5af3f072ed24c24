// The objects an accessory definition puts on a pedestrian's body. A body item moves onto its bone when
// it starts (keeping its local placement); a renderer accessory switches on the body's renderer of its
// name.
#pragma once

#include <string>

#include "engine/animation/avatar.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"

namespace RoadSort {

class PedestrianBody;

class PedestrianAccessory : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PedestrianAccessory, LevelStartAwareBehavior, "RoadSort.PedestrianAccessory")
  public:
    static void describe(engine::TypeBuilder<PedestrianAccessory>& t);
    engine::Handle<PedestrianBody> pedestrianBody;
    void initialize() override {}
};

class BodyItemPedestrianAccessory : public PedestrianAccessory {
    PP_TYPE_NAMED(BodyItemPedestrianAccessory, PedestrianAccessory, "RoadSort.BodyItemPedestrianAccessory")
  public:
    // One past the last humanoid bone: the animator's own transform.
    static constexpr int kAnimatorRoot = 55;

    static void describe(engine::TypeBuilder<BodyItemPedestrianAccessory>& t);
    // A humanoid bone by number; the head by default.
    int bone = int(engine::HumanBodyBones::Head);
    void initialize() override;
};

class RendererPedestrianAccessory : public PedestrianAccessory {
    PP_TYPE_NAMED(RendererPedestrianAccessory, PedestrianAccessory, "RoadSort.RendererPedestrianAccessory")
  public:
    static void describe(engine::TypeBuilder<RendererPedestrianAccessory>& t);
    std::string rendererName;
    void initialize() override;
};

}  // namespace RoadSort
