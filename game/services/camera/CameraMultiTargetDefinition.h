// A named camera set-up of a level: view angles, four paddings, a field of view, a smooth time and the
// objects to frame. Assigning it copies all of that into the rig of its camera (the main camera's unless
// optionalCamera is set), at once or, the first time when smoothTransitionDuration is above 0, through a
// blend from where the rig is now. It assigns itself when its level reaches Started when assignOnStart is
// set, or when something calls assignToCamera.
//
// Objects may be level-loading placeholders: the definition then waits for its nearest IKLevel's Started
// state and frames the placeholders' instances (or the animated object inside them) instead.
//
// The one-time blend is this definition's `tween` (bound to it): disabling the definition with
// killTweenOnDisable, or destroying it, ends the blend, so no blend step ever reaches a destroyed
// definition or rig.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelLifecycleListener.h"
#include "game/util/Padding.h"

class CameraMultiTarget;
class Level;

class CameraMultiTargetDefinition : public engine::Behaviour, public LevelLifecycleListener {
    PP_TYPE(CameraMultiTargetDefinition, engine::Behaviour)
  public:
    // The registered name of the level type that definitions waiting for placeholders register with.
    static constexpr const char* kPlaceholderLevelType = "IKLevel";

    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingUp = 0;
    float paddingDown = 0;
    float fieldOfView = 0;  // 0: the rig's originalFieldOfView
    float moveSmoothTime = 0;
    // The objects to frame; may hold level-loading placeholders. An empty list keeps the rig's targets.
    std::vector<engine::Handle<engine::GameObject>> cameraGameObjects;
    bool assignOnStart = false;
    // After an immediate assignment, put the camera at the framing pose at once; also cancels the smooth
    // transition when the definition starts.
    bool orientCameraImmediatelyWhenAssigned = false;
    bool killTweenOnDisable = true;
    engine::Handle<engine::Camera> optionalCamera;
    // The next assignment blends over this many seconds; set to 0 once that blend has begun.
    float smoothTransitionDuration = 0;
    float currentTransitionRatio = 0;
    engine::TweenHandle tween;  // the running smooth transition
    bool initialized = false;
    // Before the first use, replace the objects by fixed points where they stand.
    bool swapWithClones = false;
    bool didSwapWithCloned = false;
    // On Started, wait one frame before assigning.
    bool awaitInitialization = false;

    static void describe(engine::TypeBuilder<CameraMultiTargetDefinition>& t);

    // Assigns to the rig of getCamera() now, or, when an object is a placeholder, once the nearest IKLevel
    // reaches Started (with assignOnStart).
    void assignToCamera();
    // Copies the definition into `rig` (nothing for none); respectSmoothTransition allows the one-time blend.
    void assignTo(CameraMultiTarget* rig, bool respectSmoothTransition);
    void handleLevelLifecycleStateChange(LevelLoadingContext& context, LevelLifecycleState state) override;

    void setCameraObject(engine::GameObject* object);
    void addCameraObject(engine::GameObject* object) { cameraGameObjects.emplace_back(object); }
    void addCameraObjects(const std::vector<engine::GameObject*>& objects);
    // Removes the first entry of the object.
    void removeCameraObject(engine::GameObject* object);

    Padding getPadding() const { return {paddingLeft, paddingRight, paddingUp, paddingDown}; }
    void setPadding(const Padding& padding);
    void addPadding(const Padding& padding);
    // Stores each side that is not (approximately) 0, and also in the main rig's side when asked.
    void assignPaddingIfNonZero(const Padding& padding, bool assignToCameraTarget);

    // Copies the angles, paddings, field of view, smooth time, objects and the two assignment flags of o.
    void set(const CameraMultiTargetDefinition& o);
    // A copy of the angles, paddings, field of view, smooth time and objects on an inactive object of its
    // own under this one (so it never joins a level's life cycle), with killTweenOnDisable.
    CameraMultiTargetDefinition* clone();

    engine::Camera* getCamera() const;
    CameraMultiTarget* getCameraTarget() const;
    // The view direction: forward turned by (pitch, yaw, roll).
    engine::Vector3 getCameraNormal() const;

    // The rig's current targets become the objects.
    void saveCameraGameObjects();
    // Copies the rig's angles, paddings, field of view and smooth time (and targets when asked) in; the rig
    // is looked for on the camera's object and its direct children.
    void saveCurrentCameraState(bool includeTargets);
    // Replaces the objects once by new "CameraObject" children standing where they are now.
    void trySwapWithCloned();
    // The objects of the active CameraObject markers on this object and below it (five levels).
    void findChildCameraObjects();

  protected:
    void start() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    bool holdsPlaceholder() const;
    // The nearest level at or above this object whose type is the placeholder level type or derives from it.
    Level* findPlaceholderLevel() const;
    // Blends from where the rig is now (kept in a new definition on this object) to this definition.
    void beginSmoothTransition();
    void killTween();
    engine::Task doAssignAfterAFrame();
};
