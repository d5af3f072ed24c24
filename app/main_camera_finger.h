// What a bot's finger on a board needs of the main camera: where a point of the board is on the screen,
// projected when touched (the camera may still be moving onto the board, and a finger follows the cell it
// sees), and whether the camera moved since the last look (a stroke starts only once the camera holds
// still, as a player waits for the board to settle before drawing on it).
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

class MainCameraFinger {
  public:
    // How far the camera may move between two looks and still count as holding still.
    static constexpr float kStillDistance = 0.001f;
    static constexpr float kStillDegrees = 0.05f;

    // The screen pixel of `world` through the main camera as it stands now; the last one found while there
    // is no main camera.
    engine::Vector2 pixelOf(engine::Vector3 world);
    // Whether the main camera moved, turned or zoomed since the last call (false without a main camera).
    bool cameraMoved();

  private:
    engine::Vector2 lastPixel_;
    engine::Vector3 cameraAt_;
    engine::Quaternion cameraTurn_;
    float cameraSize_ = 0.0f;
};
