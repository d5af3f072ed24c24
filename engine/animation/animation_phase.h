// Where the animation modules work inside FramePhase::Animation (see engine/scene/engine.h): bones that
// solvers and puppets drive are put back to their rest pose first, then animators and legacy animations
// pose the bones, then IK solves on that pose, then ragdoll puppets read it and map physics onto it.
// Everything runs before the late update.
#pragma once

namespace engine::animation_order {

inline constexpr int kRestoreBones = -100;
inline constexpr int kAnimators = 0;
inline constexpr int kLegacyAnimations = 10;
inline constexpr int kInverseKinematics = 100;
inline constexpr int kPuppets = 200;

}  // namespace engine::animation_order
