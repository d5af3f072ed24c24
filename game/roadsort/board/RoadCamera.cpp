#include "game/roadsort/board/RoadCamera.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "game/core/GameManager.h"
#include "game/roadsort/board/BoardLevel.h"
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

}  // namespace

void RoadCamera::update() {
    engine::Camera* cam = camera.get();
    if (!cam || !cam->orthographic || !(fittedAspect_ > 0.0f) || sizeTween_.isActive()) return;
    const float aspect = cam->aspect();
    if (!(aspect > 0.0f) || aspect == fittedAspect_) return;
    // The window was resized: the same framing at the new shape.
    cam->orthographicSize *= widthFitDivisor(fittedAspect_) / widthFitDivisor(aspect);
    fittedAspect_ = aspect;
}

float RoadCamera::getOrthoSizeForBoard(const RoadSortBoard* board) const {
    if (!board || !camera) return kAbsentBoardSize;
    const float aspect = camera->aspect();
    if (!(aspect > 0.0f)) return kAbsentBoardSize;
    return (float(board->boardWidth) * 1.1f + 3.0f) * 0.5f / widthFitDivisor(aspect);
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
