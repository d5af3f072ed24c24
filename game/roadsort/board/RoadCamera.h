// The orthographic projection of road-sorting boards on the main camera: the size that fits a board's
// width (plus 10 % and 3 units) to the screen, and no less than that width in height on a landscape
// screen, where the board's depth must also fit below the HUD's top bar; and the tween of that size. When the
// screen changes shape (a resized window) the size follows, keeping the framing.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace RoadSort {

class RoadSortBoard;

class RoadCamera : public engine::Behaviour {
    PP_TYPE_NAMED(RoadCamera, engine::Behaviour, "RoadSort.RoadCamera")
  public:
    // The last one created.
    static RoadCamera* Instance() { return instance_.get(); }

    static constexpr float kAbsentBoardSize = 8.0f;
    static constexpr float kSizeTweenSeconds = 0.5f;

    // The main camera, taken when the component wakes.
    engine::Handle<engine::Camera> camera;

    // The absent-board size without a board or without a camera to take the aspect from.
    float getOrthoSizeForBoard(const RoadSortBoard* board) const;
    // The size for `board` on a screen of that aspect (width over height, above 0).
    static float orthoSizeFor(const RoadSortBoard& board, float aspect);
    // The size of the board of the loaded level; the absent-board size outside a road-sorting level.
    float getPlayableOrthoSize() const;
    // Switches to orthographic and tweens the size to `size` (plus the playable size with
    // appendSizeToOriginal). With `from` the size is first set to fromOriginalSize (the playable size for
    // 0) and the tween runs from the target back to it.
    void setOrtho(float size, float duration, bool appendSizeToOriginal, bool from, float fromOriginalSize);
    void setOrthoSizeForBoard(const RoadSortBoard* board);
    void restoreOrthoSize();
    void setPerspective();

  protected:
    void awake() override;
    void update() override;

  private:
    engine::TweenHandle sizeTween_;
    float fittedAspect_ = 0.0f;  // the camera's aspect when the size was last chosen (0: never)
    static inline engine::Handle<RoadCamera> instance_;
};

}  // namespace RoadSort
