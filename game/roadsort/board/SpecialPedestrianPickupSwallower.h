// The special passenger on the last board of a city map: taken by that board's first car once the board is
// completed, only once; the car then drives back to its road's start.
#pragma once

#include "engine/scene/event.h"
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"

namespace RoadSort {

class PathAgentVisual;
class RoadBoardCameraController;

class SpecialPedestrianPickupSwallower : public PedestrianCarPickupSwallower {
    PP_TYPE_NAMED(SpecialPedestrianPickupSwallower, PedestrianCarPickupSwallower,
                  "RoadSort.SpecialPedestrianPickupSwallower")
  public:
    static constexpr float kDropInterval = 0.25f;
    static constexpr float kCarStandSeconds = 4.0f;
    // The camera closes in on the car by this much of the board's size.
    static constexpr float kZoomIn = 3.0f;
    static constexpr float kEmojiScale = 0.85f;
    static constexpr float kEmojiHeight = 1.5f;

    bool didPickupAgent = false;
    engine::Event<> interactionCompletionListeners;

    // Any car of the car road; it need not have passed the cell.
    bool isCarAgentApplicable(PathAgent* carAgent, IntVec2 coord) override;
    bool interact(PathAgentPickupInteraction* pickUpInteraction, PathAgent* pedestrian,
                  PathAgent* carAgent) override;

    static void describe(engine::TypeBuilder<SpecialPedestrianPickupSwallower>& t);

  private:
    static constexpr int kLevelSearchDepth = 4;
    RoadBoardCameraController* cameraController();
    // The passenger walks up to the car while the camera closes in on it.
    void walkToCar(PathAgent* pedestrian, PathAgent* car, PathAgentVisual* carVisual);
    engine::Task pickUpSequence(engine::Handle<PathAgent> pedestrian, engine::Handle<PathAgent> car,
                                engine::Handle<PathAgentVisual> carVisual);
    // The car whose passengers were already let off; polled every frame, the drop starts once per car.
    engine::Handle<PathAgent> unloadedCar_;
};

}  // namespace RoadSort
