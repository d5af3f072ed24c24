// The camera rig of every level, on the main camera's object: it looks from fixed angles (pitch, yaw,
// roll) and moves the camera so that every target, widened by four paddings, is in view.
//
// Framing: the targets are turned into the view's own space (looking along +z); each target's view cone
// is cut by a plane 3 units beyond the farthest target, the camera is centred on the padded span of those
// cuts and pulled back until the span just fills both the vertical and the horizontal field of view.
// Each step (per physics step by default, see UpdateType) the camera moves part of the way there with a
// critically damped step that starts from rest every time: no velocity survives between steps, so any
// change of a setting or of the targets takes effect at the next step. With fadeTo set the goal is blended
// by fadeTime towards the framing of that definition.
//
// Everything else steers the camera through the public settings and the target list. A destroyed target
// is framed as if it stood at the world origin. An orthographic camera is placed by the same field-of-view
// geometry (its orthographic size is never touched). A step that fails (no camera, a destroyed object in
// the fade definition's list) logs "Error updating CameraMultiTarget ..." and empties the targets, so the
// camera stays where it is until targets are given again.
#pragma once

#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/services/camera/PositionAndRotation.h"
#include "game/services/camera/ProjectionHits.h"

class CameraMultiTargetDefinition;

class CameraMultiTarget : public engine::Behaviour {
    PP_TYPE(CameraMultiTarget, engine::Behaviour)
  public:
    // When the rig moves the camera.
    enum class UpdateType {
        Update = 0,       // once per rendered frame
        FixedUpdate = 1,  // once per physics step
        EndOfFrame = 2,   // at the end of every rendered frame
        LateUpdate = 3,   // once per rendered frame, after all other per-frame work
    };
    // Mode of a developer's drawing of the framing rays; nothing here reads it.
    enum class DebugProjection { DISABLE = 0, IDENTITY = 1, ROTATED = 2 };
    // The camera axis a projection measures along: y for TOP_BOTTOM, x for LEFT_RIGHT.
    enum class ProjectionEdgeHits { TOP_BOTTOM = 0, LEFT_RIGHT = 1 };

    // The angles and paddings one framing uses (the rig's own, or a definition's).
    struct Framing {
        float pitch = 0, yaw = 0, roll = 0;
        float paddingLeft = 0, paddingRight = 0, paddingUp = 0, paddingDown = 0;
    };

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The projection plane lies this far beyond the farthest target.
    static constexpr float kProjectionPlaneMargin = 3;
    // The rotation is smoothed this much slower than the position.
    static constexpr float kRotationSmoothFactor = 1.25f;

    engine::Handle<CameraMultiTargetDefinition> fadeTo;
    float fadeTime = 0;  // clamped to 0..1 where used
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingUp = 0;
    float paddingDown = 0;
    // Vertical, degrees: 0 means originalFieldOfView, otherwise clamped to 10..150.
    float fieldOfView = 0;
    float moveSmoothTime = 0.19f;
    float minMoveSmoothTime = 0;  // a lower bound for the smooth time, when above 0
    // Whose field of view is set and read (set when the rig wakes).
    engine::Handle<engine::Camera> camera;
    std::vector<engine::Handle<engine::GameObject>> targets;
    DebugProjection debugProjection = DebugProjection::ROTATED;
    bool paused = false;
    UpdateType updateType = UpdateType::FixedUpdate;
    // What is moved and turned: the camera's transform (set when the rig wakes).
    engine::Handle<engine::Transform> objectToOrient;
    bool updateCameraTransform = true;
    float maxPositionDampSpeed = kInfinity;  // units per second
    float maxRotationDampSpeed = kInfinity;  // degrees per second
    // Kept for level content made with an editor; the game never aligns at editing time.
    bool updateCameraInEditor = false;
    std::optional<PositionAndRotation> editorUpdatePositionAndRotation;
    float originalFieldOfView = 60;
    bool lockFov = false;  // never write the camera's field of view

    static void describe(engine::TypeBuilder<CameraMultiTarget>& t);

    // The rig whose camera was the main camera when it woke; none once it is destroyed.
    static CameraMultiTarget* Instance() { return instance_.get(); }

    // Target list.
    void setTargets(std::vector<engine::Handle<engine::GameObject>> list) { targets = std::move(list); }
    const std::vector<engine::Handle<engine::GameObject>>& getTargets() const { return targets; }
    void addTarget(engine::GameObject* object) { targets.emplace_back(object); }
    void addTargets(std::span<engine::GameObject* const> objects);
    // Removes every entry of the object, keeping the order of the rest.
    void removeTarget(engine::GameObject* object);
    bool containsTarget(engine::GameObject* object) const;
    void clearTargets() { targets.clear(); }

    void setCamera(engine::Camera* c) { camera = c; }
    engine::Camera* getCamera() const { return camera.get(); }

    // The framing pose of the targets seen through the rig's camera, or none for an empty list (or no
    // camera).
    std::optional<PositionAndRotation> targetPositionAndRotation() const;
    // The framing pose of `list` with the rig's angles and paddings and c's field of view and aspect;
    // none for an empty list.
    std::optional<PositionAndRotation> targetPositionAndRotation(
        const engine::Camera& c, const std::vector<engine::Handle<engine::GameObject>>& list) const;
    // The same with the angles, paddings and objects of a definition; a destroyed object in its list
    // throws MissingReferenceError.
    static std::optional<PositionAndRotation> targetPositionAndRotation(
        const engine::Camera& c, const CameraMultiTargetDefinition& definition);
    // The framing itself. A destroyed entry stands at the world origin, or throws when missingFails.
    static std::optional<PositionAndRotation> framingPose(
        const engine::Camera& c, const Framing& framing,
        const std::vector<engine::Handle<engine::GameObject>>& list, bool missingFails);
    Framing framing() const { return {pitch, yaw, roll, paddingLeft, paddingRight, paddingUp, paddingDown}; }

    // Puts the camera of the rig's own object at the framing pose at once (nothing without targets or
    // without a camera there).
    void alignCameraImmediately();
    // One smoothing step over the current frame's or physics step's duration; the rig calls it itself at
    // the moment updateType names.
    void updateCamera();
    void updateCamera(float deltaTime);

    float normalizeFieldOfView(float fov) const;
    float getSmoothTime() const;
    // Brings yaw into 0..360 (360 itself stays).
    void normalizeYaw();

    // The extent of the targets' view cones on the plane z = projectionPlaneZ, along one axis.
    static ProjectionHits viewProjectionEdgeHits(
        std::span<const engine::Vector3> targetsRotatedToCameraIdentity, ProjectionEdgeHits alongAxis,
        float projectionPlaneZ, float halfFovRad);
    // Where one target's view cone meets the plane: (c + d, c - d) with d = (plane - z) * tan(half angle).
    static std::pair<float, float> targetProjectionHits(engine::Vector3 target, ProjectionEdgeHits alongAxis,
                                                        float projectionPlaneDistance, float halfFovRad);
    // How far before the plane the camera sits for the extent to fill the half angle.
    static float requiredCameraPerpedicularDistanceFromProjectionPlane(ProjectionHits viewProjectionEdgeHits,
                                                                       float halfFovRad);
    // A damped step of each Euler angle the short way round towards the target's.
    static engine::Quaternion smoothDampQuaternion(engine::Quaternion current, engine::Quaternion target,
                                                   engine::Vector3& currentVelocity, float smoothTime,
                                                   float maxRotationDampSpeed, float deltaTime);

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    // The answer of a pure function kept with the bits of its argument: a camera standing still gives the
    // same angles, rotations and fields of view step after step, so their trigonometry is done once.
    template <class In, class Out>
    struct Memo {
        static_assert(sizeof(In) % sizeof(float) == 0);
        static bool sameBits(const In& a, const In& b) {
            unsigned wa[sizeof(In) / sizeof(float)], wb[sizeof(In) / sizeof(float)];
            std::memcpy(wa, &a, sizeof(In));
            std::memcpy(wb, &b, sizeof(In));
            unsigned differ = 0;
            for (size_t i = 0; i < sizeof(In) / sizeof(float); ++i)
                differ |= wa[i] ^ wb[i];
            return differ == 0;
        }
        In key{};
        Out value{};
        bool valid = false;
        template <class F>
        const Out& get(const In& in, F&& compute) {
            if (!valid || !sameBits(key, in)) {
                value = compute(in);
                key = in;
                valid = true;
            }
            return value;
        }
    };
    // What one framing derives from its angles and the camera's field of view.
    struct FramingBasis {
        engine::Quaternion rotation;
        engine::Vector3 ax, ay, az;  // the world axes turned into the view's own space
    };
    struct FramingCache {
        Memo<engine::Vector3, FramingBasis> basis;  // keyed by pitch, yaw, roll
        Memo<float, float> tanHalfFov;              // keyed by the vertical field of view
    };
    static std::optional<PositionAndRotation> framingPose(
        const engine::Camera& c, const Framing& framing,
        const std::vector<engine::Handle<engine::GameObject>>& list, bool missingFails, FramingCache& cache);

    // The damped step of smoothDampQuaternion on the Euler angles of both rotations.
    static engine::Vector3 smoothDampAngles(engine::Vector3 from, engine::Vector3 to,
                                            engine::Vector3& currentVelocity, float smoothTime,
                                            float maxRotationDampSpeed, float deltaTime);

    engine::Task doUpdateAtEndOfFrame();

    // One smoothing step is a function of these alone (it starts from rest every time).
    struct SmoothingInput {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 goalPosition;
        engine::Quaternion goalRotation;
        float smoothTime, maxPositionDampSpeed, maxRotationDampSpeed, deltaTime;
    };
    PositionAndRotation smoothingStep(const SmoothingInput& in);

    FramingCache ownFraming_;
    FramingCache fadeFraming_;
    Memo<SmoothingInput, PositionAndRotation> smoothing_;
    Memo<engine::Quaternion, engine::Vector3> goalAngles_;  // the goal's rotation in Euler angles

    static inline engine::Handle<CameraMultiTarget> instance_;
};

PP_ENUM(CameraMultiTarget::UpdateType, {CameraMultiTarget::UpdateType::Update, "Update"},
        {CameraMultiTarget::UpdateType::FixedUpdate, "FixedUpdate"},
        {CameraMultiTarget::UpdateType::EndOfFrame, "EndOfFrame"},
        {CameraMultiTarget::UpdateType::LateUpdate, "LateUpdate"})
PP_ENUM(CameraMultiTarget::DebugProjection, {CameraMultiTarget::DebugProjection::DISABLE, "DISABLE"},
        {CameraMultiTarget::DebugProjection::IDENTITY, "IDENTITY"},
        {CameraMultiTarget::DebugProjection::ROTATED, "ROTATED"})
