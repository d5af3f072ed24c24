// Frames road-sorting boards: moves a camera object to a board's centre, makes it the rig's only target
// at the boards' fixed pitch and yaw, and tweens the orthographic size to the board. Camera sequences
// change and restore pitch, yaw, padding, target and size through the small operations below; the
// definition's changes show once it is assigned to the camera (applyCameraChanges).
#pragma once

#include <memory>
#include <optional>

#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/util/Generatable.h"
#include "game/util/Padding.h"
#include "game/util/ReleaseFlag.h"

namespace RoadSort {

class RoadSortBoard;

class RoadBoardCameraController : public LevelLoadedAwareBehavior, public Generatable {
    PP_TYPE_NAMED(RoadBoardCameraController, LevelLoadedAwareBehavior, "RoadSort.RoadBoardCameraController")
  public:
    static void describe(engine::TypeBuilder<RoadBoardCameraController>& t);

    static constexpr float kBoardPitch = 64.5f;
    static constexpr float kBoardYaw = 24.1f;
    static constexpr float kRestoreSeconds = 0.5f;

    engine::Handle<RoadSortBoard> board;
    engine::Handle<engine::GameObject> cameraObject;
    engine::Handle<CameraMultiTargetDefinition> cameraDefinition;
    // The definition's values when the controller initialised.
    Padding originalCameraPadding;
    float originalYaw = 0.0f;
    float originalPitch = 0.0f;
    float originalMoveSmoothTime = 0.0f;
    // Where the camera object was before the last moveToCameraTarget.
    engine::Vector3 lastCameraObjectPosition;
    engine::Handle<engine::Camera> camera;

    // At the level's loaded state: saves the definition's values and puts the rig on it at once.
    void initialize() override;
    void focusOnBoard(const RoadSortBoard* target, float duration);
    // At once for a duration of (about) 0.
    void moveToCameraTarget(engine::Vector3 position, float duration);
    void moveToCameraTarget(const engine::Transform* target, float duration);
    void restoreLastCameraPosition();
    // Takes effect at the next assignment.
    void setCameraTarget(const engine::Transform* target);
    void setPadding(const Padding& padding);
    void restorePadding() { setPadding(originalCameraPadding); }
    void restoreOriginal() { setPadding(originalCameraPadding); }
    void setPitch(float pitch);
    void restorePitch() { setPitch(originalPitch); }
    void setYaw(float yaw);
    void restoreYaw() { setYaw(originalYaw); }
    void applyCameraChanges();
    void setOrthoSize(float size);
    void restoreOrthoSize();
    // Releasing the handle puts back the saved yaw and pitch.
    std::shared_ptr<ReleaseFlag> setYawPitch(std::optional<float> yaw, std::optional<float> pitch);
    // orthSize, yaw and pitch are not applied. Releasing the handle restores the move smoothing and the
    // camera object as the only target.
    std::shared_ptr<ReleaseFlag> setCameraOrientation(std::optional<float> orthSize, std::optional<float> yaw,
                                                      std::optional<float> pitch,
                                                      std::optional<float> moveSmoothTime,
                                                      const engine::Transform* target, float duration);
    // Focuses on the controller's board, or the level's, at once (a developer action while playing).
    void focusOnLevelBoard();
    void generate() override { focusOnLevelBoard(); }

  private:
    void tweenCameraObjectTo(engine::Vector3 position, float duration);
    engine::TweenHandle moveTween_;
};

}  // namespace RoadSort
