#include "game/roadsort/board/RoadCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "game/core/GameManager.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

void RoadCamera::awake() {
    instance_ = this;
    camera = engine::Camera::main();
}

namespace {

// What the fitted half width is divided by: a screen wider than tall shows at least a square of the fitted
// width, so the board's depth stays in view; on portrait screens the width decides.
float widthFitDivisor(float aspect) {
    return std::min(aspect, 1.0f);
}

// The share of a landscape screen's height, at its top, that the level HUD's bar takes, with some air
// below it. The framing keeps the board's far corner out of it (and, centred, its near corner as far
// from the bottom edge).
constexpr float kTopBandFraction = 0.14f;

// Half the height on screen of a board of the given cells seen at the boards' pitch and yaw (an
// orthographic view squeezes the board's depth by the sine of the pitch).
float boardHalfDepthOnScreen(float width, float height) {
    const float yaw = RoadBoardCameraController::kBoardYaw * engine::mathf::Deg2Rad;
    const float pitch = RoadBoardCameraController::kBoardPitch * engine::mathf::Deg2Rad;
    return 0.5f * (width * std::abs(std::sin(yaw)) + height * std::abs(std::cos(yaw))) * std::sin(pitch);
}

}  // namespace

float RoadCamera::orthoSizeFor(const RoadSortBoard& board, float aspect) {
    const float widthFit = (float(board.boardWidth) * 1.1f + 3.0f) * 0.5f / widthFitDivisor(aspect);
    if (aspect <= 1.0f) return widthFit;
    // Wider than tall, the board's depth may not fit where its width does.
    const float depthFit = boardHalfDepthOnScreen(float(board.boardWidth), float(board.boardHeight)) /
                           (1.0f - 2.0f * kTopBandFraction);
    return std::max(widthFit, depthFit);
}

void RoadCamera::update() {
    engine::Camera* cam = camera.get();
    if (!cam || !cam->orthographic || !(fittedAspect_ > 0.0f) || sizeTween_.isActive()) return;
    const float aspect = cam->aspect();
    if (!(aspect > 0.0f) || aspect == fittedAspect_) return;
    // The window was resized: the same framing at the new shape.
    const GameManager* manager = GameManager::Instance();
    const auto* level = manager ? dynamic_cast<const BoardLevel*>(manager->getLoadedLevel()) : nullptr;
    const RoadSortBoard* board = level ? level->getBoard() : nullptr;
    if (board && board->boardWidth > 0 && board->boardHeight > 0)
        cam->orthographicSize *= orthoSizeFor(*board, aspect) / orthoSizeFor(*board, fittedAspect_);
    else
        cam->orthographicSize *= widthFitDivisor(fittedAspect_) / widthFitDivisor(aspect);
    fittedAspect_ = aspect;
}

float RoadCamera::getOrthoSizeForBoard(const RoadSortBoard* board) const {
    if (!board || !camera) return kAbsentBoardSize;
    const float aspect = camera->aspect();
    if (!(aspect > 0.0f)) return kAbsentBoardSize;
    return orthoSizeFor(*board, aspect);
}

float RoadCamera::getPlayableOrthoSize() const {
    const GameManager* manager = GameManager::Instance();
    const auto* level = manager ? dynamic_cast<const BoardLevel*>(manager->getLoadedLevel()) : nullptr;
    return getOrthoSizeForBoard(level ? level->getBoard() : nullptr);
}

void RoadCamera::setOrtho(float size, float duration, bool appendSizeToOriginal, bool from,
                          float fromOriginalSize) {
    sizeTween_.kill();
    engine::Camera* cam = camera.get();
    if (!cam) return;
    if (from)
        cam->orthographicSize =
            engine::mathf::approximately(fromOriginalSize, 0.0f) ? getPlayableOrthoSize() : fromOriginalSize;
    cam->orthographic = true;
    fittedAspect_ = cam->aspect();
    const float target = size + (appendSizeToOriginal ? getPlayableOrthoSize() : 0.0f);
    sizeTween_ = engine::Tweens::to(
        cam, [cam] { return cam->orthographicSize; }, [cam](float s) { cam->orthographicSize = s; }, target,
        duration);
    if (from) sizeTween_.setFrom();
}

void RoadCamera::setOrthoSizeForBoard(const RoadSortBoard* board) {
    setOrtho(getOrthoSizeForBoard(board), kSizeTweenSeconds, false, false, 0.0f);
}

void RoadCamera::restoreOrthoSize() {
    setOrtho(getPlayableOrthoSize(), kSizeTweenSeconds, false, false, 0.0f);
}

void RoadCamera::setPerspective() {
    if (camera) camera->orthographic = false;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadCamera)
