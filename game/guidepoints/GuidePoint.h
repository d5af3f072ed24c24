// The draggable handle of the character puzzles: the player drags its control point across its touch
// plane; subclasses turn the control point's position into a pose. Progress runs from 1 (far from the goal)
// to 0 (at the goal).
//
// Every guide point on a plane hears the same toggle, so all of them are touched together; the choice of
// one is made afterwards by cancelling the others (IKLevel, CancelOverlapingGuidePoints) within the two
// frames before a toggle is evaluated (evaluateTouch). Movements arrive from the plane already scaled and
// capped, and are limited to the screen (screenMargin) before they reach the control point.
//
// Life: when enabled it finds its level, plane and control-point body and listens to the plane; when the
// level starts it links its progress behaviour, asks the level HUD for its sprite (unless
// hideGuidePointSprite) and is `initialized` two frames and one end of frame later. Its sprite asks it to
// complete itself (autocomplete) once its progress falls below autocompletionThreshold; from then on it
// ignores touch-downs and movements. Disabling it drops the touch; deactivating its object also takes its
// sprite away.
#pragma once

#include "engine/animation/avatar.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/guidepoints/TouchPlane.h"

class GuidePointProgressProviderBehavior;
class GuidePointSprite;
class Level;

class GuidePoint : public LevelStartAwareBehavior {
    PP_TYPE(GuidePoint, LevelStartAwareBehavior)
  public:
    static constexpr float kShortAutocompleteSeconds = 0.5f;
    static constexpr float kRecentTouchSeconds = 0.15f;
    static constexpr float kDefaultAutocompletionThreshold = 0.18f;

    engine::Handle<TouchPlane> touchPlane;
    bool isTouchDown = false;
    bool didMoveSinceTouchDown = false;
    // Movements are ignored while set; the touch itself stays.
    bool isTouchPaused = false;
    // The touch position of the last toggle.
    engine::Vector3 worldTouchPosition;
    // Created as a child "Control Point" when none is set.
    engine::Handle<engine::Transform> controlPoint;
    engine::Handle<engine::Rigidbody> controlPointRb;
    bool useRigidBodyWhenExissts = true;
    // The sprite evaluates progress colour, scale and automatic completion only while set.
    bool allowGreenCircleHints = true;
    bool allowAutocomplete = true;
    // Set two frames and one end of frame after initialization; the sprite stays hidden until then.
    bool initialized = false;
    bool autocompleted = false;
    // For subclasses; the base never sets it.
    bool autocompleting = false;
    bool hideGuidePointSprite = false;
    bool movementEnabled = true;
    bool makeKinematicWhenTouchLifted = true;
    engine::Handle<GuidePointProgressProviderBehavior> progressBehaviorBehavior;
    // Set by EnableGuidePointOutline; the guide point does not read it.
    bool showOutline = false;
    bool allowAutocompleteWhenTouchDown = false;
    bool requireTouchDownToAutocomplete = false;
    float autocompletionThreshold = kDefaultAutocompletionThreshold;
    // Margin of the screen-edge limit, as a share of the viewport.
    float screenMargin = 0;
    bool allowVibratingGuidePointImpact = true;
    bool allowPlayingPlacementSound = false;
    engine::Handle<GuidePointSprite> guidePointSprite;
    engine::Handle<Level> level;
    // A toggle waits for its delayed evaluation.
    bool isEvaluatingTouch = false;
    // Unscaled seconds of the last release, or of the last evaluated touch-down.
    float lastTouchTimestamp = -1000;

    static void describe(engine::TypeBuilder<GuidePoint>& t);

    void initialize() override;

    virtual engine::Transform* getAssociatedBoneTransform() { return nullptr; }
    virtual engine::HumanBodyBones getAssociatedBone() { return engine::HumanBodyBones::LastBone; }
    // Unless hideGuidePointSprite: the sprite the level HUD makes for this guide point, kept in
    // guidePointSprite; none without a HUD.
    virtual GuidePointSprite* createGuidePointSprite();
    virtual void replaceTouchPlane(TouchPlane* newTouchPlane);
    // Two frames and the end of the third, then `initialized`.
    virtual engine::Task doInitialize();
    virtual float getGuidePointSpriteScaleForProgress(float progress);
    virtual float getProgress();
    virtual bool allowColoringGreenBasedOnProgress() { return true; }
    virtual bool canPlayPlacementSound() { return allowPlayingPlacementSound; }
    // The progress behaviour's completion movement, the feedback, then `autocompleted`. Answers false even
    // though it completed.
    virtual bool autocomplete(float duration);
    // Level, touch plane (a touch line gets the control point) and control-point body.
    virtual void initialieReferences();
    virtual void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown);
    // Runs two frames after a toggle: the touch still held refreshes lastTouchTimestamp; the control-point
    // body is kinematic exactly while both this toggle and the current state are down.
    virtual void evaluateTouch(engine::Vector3 worldPosition, bool touchDown);
    // The plane reports a touch-up to all its listeners (when its finger is down), then this one lets go.
    // While another guide point on the same plane is touched, only this one hears the touch-up, so the
    // guide point an arbitration keeps goes on dragging.
    virtual void cancelTouch();
    virtual void setTouchPaused(bool b) { isTouchPaused = b; }
    // True makes the sprite re-evaluate every frame.
    virtual bool shouldForceUpdateSprite() { return false; }
    // Where subclasses clamp the control point; the identity here.
    virtual engine::Vector3 snapToBounds(engine::Vector3 p) { return p; }
    // The screen-edge limit on p (undoing the parts of touchDelta that push it off screen), then the
    // one-argument snapToBounds.
    virtual engine::Vector3 snapToBounds(engine::Vector3& p, engine::Vector3& touchDelta);
    virtual bool canAutocomplete();
    virtual void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 touchDelta);

    void setHideGuidePointSprite(bool hidden) { hideGuidePointSprite = hidden; }
    void setShowGuidePointSprite(bool shown) { hideGuidePointSprite = !shown; }
    // `initialized`, not the life-cycle flag.
    bool isInitialized() const { return initialized; }
    void autocompleteAfterShortDelay() { autocomplete(kShortAutocompleteSeconds); }
    bool autocompleteBasedOnProgress(float duration);
    // The impact haptic and, with allowSound, the placement sound; a failure is logged.
    void triggerVibrationFeedbackForAutocompletion(bool allowSound);
    // Screen pixels between the control point (main camera) and the hub's endTouch; infinity without a
    // camera, hub or control point.
    float getTouchDistanceToControlPoint();
    // World distance between the control point and the plane's lastRawTouchPosition, leaving out the axes
    // the plane ignores.
    float getTouchDistanceToControlPointRespectIgnoredAxis();
    bool didTouchRecently() const;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

  private:
    bool sharesTouchOnPlane() const;
    void subscribe();
    void unsubscribe();
    engine::Task doEvaluateTouch(engine::Vector3 worldPosition, bool touchDown);

    engine::Connection toggleConnection_;
    engine::Connection movementConnection_;
    engine::TaskHandle initializing_;
};
