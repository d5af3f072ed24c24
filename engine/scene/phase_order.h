// Where each module's work runs inside a frame phase (engine.h lists the phases), in one place: a phase
// runs its handlers by ascending order, then in the order added. The engine's own work in a phase (hook
// dispatch, task resumption, destructions) is order 0, added first. A module adds its handlers with
// these constants only, so the whole order of a frame reads here.
#pragma once

namespace engine::phase_order {

// ---- FramePhase::Physics (once per fixed step)
// Ragdoll puppets pull their bodies toward the animated pose before anything steps, so the pulls act in
// this same step.
inline constexpr int kRagdollPulls = -20;
// Ropes solve their particles after the pulls and before the physics world, whose bodies they drag.
inline constexpr int kRopes = -10;
// The physics world steps and reports its contacts.
inline constexpr int kPhysicsWorld = 0;

// ---- FramePhase::Input
// The frame's touches, keys and mouse are built from the queued events first: everything after reads
// them.
inline constexpr int kInputFrame = -1000;
// UI pointer dispatch reads the frame the input handler just built, before game input handlers (order
// 0 and up) see it.
inline constexpr int kUIEvents = -500;

// ---- FramePhase::Update
// The services' clock fires its due callbacks (ads, analytics) before the update hooks (order 0), so
// a callback's effects are seen by this frame's updates.
inline constexpr int kServiceClock = -500;

// ---- FramePhase::Tasks
// Asynchronous content loads advance after the tasks of the frame (order 0), so a task that asked for a
// load this frame has it started in the same frame.
inline constexpr int kResourceLoads = 100;

// ---- FramePhase::Tweens, LateTweens and FixedUpdate
// Tweens step as the phase's main work; the fixed ones after the fixedUpdate hooks.
inline constexpr int kTweens = 0;

// ---- FramePhase::Animation
// Bones that solvers and puppets drive go back to their rest pose before anything poses them.
inline constexpr int kRestoreBones = -100;
// Animators pose the bones ...
inline constexpr int kAnimators = 0;
// ... then legacy animations, which may override an animator on the same bones ...
inline constexpr int kLegacyAnimations = 10;
// ... then inverse kinematics solves on that pose ...
inline constexpr int kInverseKinematics = 100;
// ... and ragdoll puppets read the final pose and map their bodies onto it. All before the late update.
inline constexpr int kRagdollPose = 200;

// ---- FramePhase::Render
// UI layout first, so every drawer sees this frame's rectangles.
inline constexpr int kCanvasLayout = -1000;
// Particle systems and trails step before the cameras draw them.
inline constexpr int kParticlesAndTrails = -20;
// The cameras draw, the screen overlay draws, and the screen frame is published.
inline constexpr int kCameras = 0;
// Sound levels of the frame go to the audio device after the frame is drawn; order among drawers does
// not matter to it.
inline constexpr int kAudioPublish = 0;

}  // namespace engine::phase_order
