// Installs the animation modules' frame work into the current engine's FramePhase::Animation (once per
// engine): animators, then legacy animations. Components call it when they are enabled.
#pragma once

namespace engine::detail {

void ensureAnimationPhaseInstalled();

}  // namespace engine::detail
