/*
 * Steers the camera rig by writing to a shared camera definition, moving the camera object it
 * follows and passing sizes to RoadCamera. Initialisation saves the definition's values first, and
 * the restore operations and release handles go back to those. Position, angles and size travel
 * separately, so a sequence can change one and leave the others.
 */
#include "game/roadsort/board/RoadBoardCameraController.h"

#include "engine/math/mathf.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

void RoadBoardCameraController::describe(engine::TypeBuilder<RoadBoardCameraController>& t) {
    t.field("board", &RoadBoardCameraController::board)
        .field("cameraObject", &RoadBoardCameraController::cameraObject)
        .field("cameraDefinition", &RoadBoardCameraController::cameraDefinition);
}

// Without a definition only the camera handle is set, and the saved originals keep their zeros.
void RoadBoardCameraController::initialize() {
    camera = engine::Camera::main();
    CameraMultiTargetDefinition* definition = cameraDefinition.get();
    if (!definition) return;
    originalCameraPadding = definition->getPadding();
    originalYaw = definition->yaw;
    originalPitch = definition->pitch;
    originalMoveSmoothTime = definition->moveSmoothTime;
    // The flag is raised for this one assignment, so the rig snaps into place at level load; later
    // assignments run with it lowered.
    definition->orientCameraImmediatelyWhenAssigned = true;
    definition->assignToCamera();
    definition->orientCameraImmediatelyWhenAssigned = false;
}

// The duration applies to the camera object's move alone. With 0 the object jumps to the board's
// centre while the size still takes RoadCamera's 0.5 seconds.
void RoadBoardCameraController::focusOnBoard(const RoadSortBoard* target, float duration) {
    if (!target) return;
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get()) {
        definition->pitch = kBoardPitch;
        definition->yaw = kBoardYaw;
        const FeatureFlags* flags = FeatureFlags::Instance();
        // With this flag on, the yaw becomes 0 instead of 24.1 and the pitch stays at 64.5.
        if (flags && flags->zeroPitch.enabled()) definition->yaw = 0.0f;
    }
    moveToCameraTarget(target->getCenterWorldPosition(), duration);
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get()) {
        definition->setCameraObject(cameraObject.get());
        definition->assignToCamera();
    }
    if (RoadCamera* roadCamera = RoadCamera::Instance())
        roadCamera->setOrtho(roadCamera->getOrthoSizeForBoard(target), RoadCamera::kSizeTweenSeconds, false,
                             false, 0.0f);
}

void RoadBoardCameraController::tweenCameraObjectTo(engine::Vector3 position, float duration) {
    // A move still running would keep writing its own positions over the new one, so it ends
    // first, even when the new move is immediate.
    moveTween_.kill();
    engine::GameObject* object = cameraObject.get();
    if (!object) return;
    engine::Transform* t = &object->transform();
    if (engine::mathf::approximately(duration, 0.0f)) {
        t->setPosition(position);
        return;
    }
    moveTween_ = engine::Tweens::to(
        t, [t] { return t->position(); }, [t](engine::Vector3 p) { t->setPosition(p); }, position, duration);
}

void RoadBoardCameraController::moveToCameraTarget(engine::Vector3 position, float duration) {
    // One position is remembered, taken before the move starts. If a move from x = 0 to 10 is
    // interrupted at 4 by another move, 4 is saved and the 0 is lost.
    if (engine::GameObject* object = cameraObject.get())
        lastCameraObjectPosition = object->transform().position();
    tweenCameraObjectTo(position, duration);
}

void RoadBoardCameraController::moveToCameraTarget(const engine::Transform* target, float duration) {
    if (target) moveToCameraTarget(target->position(), duration);
}

// Goes straight to the tween and not through moveToCameraTarget, so the saved position survives
// and a second call heads for the same place.
void RoadBoardCameraController::restoreLastCameraPosition() {
    tweenCameraObjectTo(lastCameraObjectPosition, kRestoreSeconds);
}

void RoadBoardCameraController::setCameraTarget(const engine::Transform* target) {
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get(); definition && target)
        definition->setCameraObject(&target->gameObject());
}

void RoadBoardCameraController::setPadding(const Padding& padding) {
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get()) definition->setPadding(padding);
}

void RoadBoardCameraController::setPitch(float pitch) {
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get()) definition->pitch = pitch;
}

void RoadBoardCameraController::setYaw(float yaw) {
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get()) definition->yaw = yaw;
}

void RoadBoardCameraController::applyCameraChanges() {
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get()) definition->assignToCamera();
}

void RoadBoardCameraController::setOrthoSize(float size) {
    if (RoadCamera* roadCamera = RoadCamera::Instance())
        roadCamera->setOrtho(size, RoadCamera::kSizeTweenSeconds, false, false, 0.0f);
}

void RoadBoardCameraController::restoreOrthoSize() {
    if (RoadCamera* roadCamera = RoadCamera::Instance()) roadCamera->restoreOrthoSize();
}

// An empty value leaves that angle as it is, but releasing restores both, to the values saved at
// initialisation and not those in force before this call.
std::shared_ptr<ReleaseFlag> RoadBoardCameraController::setYawPitch(std::optional<float> yaw,
                                                                    std::optional<float> pitch) {
    if (yaw) setYaw(*yaw);
    if (pitch) setPitch(*pitch);
    // The release may come after the controller is gone, so the callback holds a handle and checks
    // it.
    engine::Handle<RoadBoardCameraController> self(this);
    return ReleaseFlag::single([self] {
        if (RoadBoardCameraController* controller = self.get())
            controller->setYawPitch(controller->originalYaw, controller->originalPitch);
    });
}

std::shared_ptr<ReleaseFlag> RoadBoardCameraController::setCameraOrientation(
    std::optional<float> orthSize, std::optional<float> yaw, std::optional<float> pitch,
    std::optional<float> moveSmoothTime, const engine::Transform* target, float duration) {
    // The sequences that call this set size and angles themselves; only smoothing and target apply here.
    (void)orthSize;
    (void)yaw;
    (void)pitch;
    CameraMultiTargetDefinition* definition = cameraDefinition.get();
    if (definition) {
        definition->assignToCamera();
        if (moveSmoothTime) definition->moveSmoothTime = *moveSmoothTime;
    }
    // This move does not update lastCameraObjectPosition, and the release below does not move the
    // object back.
    if (target) tweenCameraObjectTo(target->position(), duration);
    engine::Handle<RoadBoardCameraController> self(this);
    return ReleaseFlag::single([self] {
        RoadBoardCameraController* controller = self.get();
        CameraMultiTargetDefinition* def = controller ? controller->cameraDefinition.get() : nullptr;
        if (!def) return;
        def->moveSmoothTime = controller->originalMoveSmoothTime;
        def->setCameraObject(controller->cameraObject.get());
        def->assignToCamera();
    });
}

// The controller's own board wins over the loaded level's. If neither exists, the null target
// makes focusOnBoard return without changes.
void RoadBoardCameraController::focusOnLevelBoard() {
    const RoadSortBoard* target = board.get();
    if (!target)
        if (const GameManager* manager = GameManager::Instance())
            if (const auto* level = dynamic_cast<const BoardLevel*>(manager->getLoadedLevel()))
                target = level->getBoard();
    focusOnBoard(target, 0.0f);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadBoardCameraController)
