// The plane on which the level's one finger is turned into world positions: the plane through this
// object's position at right angles to its forward (z) axis. Every screen touch of the level's input hub is
// cast from the main camera onto it, and its listeners hear world positions and movements instead of
// pixels.
//
// Two ways of following the finger: direct mode casts the hub's last reported touch (the hub stores a
// move only after its listeners ran, so the plane trails the finger by one touch event); cumulative mode
// sums the pixel movements, scaled by the camera's distance, along the camera's right and up projected onto
// the plane. With maxMovementDistancePerSecond set, a per-frame follower reports instead, at that speed.
//
// A ray that misses the plane (parallel to it, or the plane behind the camera) is not a position: nothing
// is reported and the last positions stay; a cumulative drag whose touch-down missed reports nothing. Each
// listener call is guarded: a failing listener is logged and the ones after it still hear the event.
#pragma once

#include <functional>
#include <optional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/TouchPlaneBase.h"
#include "game/guidepoints/GuardedListenerList.h"

class CameraMultiTarget;
namespace engine {
class Camera;
}
class Level;
namespace Vimbel {
class InputManager;
}

class TouchPlane : public TouchPlaneBase {
    PP_TYPE(TouchPlane, TouchPlaneBase)
  public:
    // The camera rig's goal directions, filled by updateNormals.
    engine::Vector3 movementForwardNormal;
    engine::Vector3 touchPlaneUp;
    engine::Vector3 touchPlaneRight;
    engine::Handle<CameraMultiTarget> cameraMultiTarget;
    float movementScale = 1;
    engine::Handle<Level> level;
    // The last ray hit before any axis was ignored.
    engine::Vector3 lastRawTouchPosition;
    engine::Vector2 startTouchScreenPosition;
    engine::Vector3 startTouchWorldPosition;
    engine::Vector2 lastTouchScreenPosition;
    // The last position handed to the movement step.
    engine::Vector3 lastTouchPosition;
    // The speed-limited follower of lastTouchPosition.
    engine::Vector3 lastSmoothedTouchPosition;
    engine::Handle<Vimbel::InputManager> inputManager;
    engine::Handle<engine::Transform> debugPositionVisalizationObject;
    bool smoothMovementDebugVisualizationObject = false;
    bool ignoreAxisX = false;
    bool ignoreAxisY = false;
    bool ignoreAxisZ = false;
    // Above zero: movements come from the per-frame follower at this speed.
    float maxMovementDistancePerSecond = 0;
    // When set the plane never subscribes to the hub and moves only through forceMove.
    bool touchListenersEnabled = false;
    bool started = false;
    bool ignoreTouches = false;
    // At start, a finger already down is reported as a touch-down.
    bool initializeTouchDown = false;
    float maxMovementDistancePerFrame = 5;
    engine::Vector2 startTouchScreenPositionOffset;
    engine::Vector3 startTouchWorldPositionOffset;
    engine::Vector3 currentCumulativeTouchOffset;
    // The camera distance at which a full-width drag moves kCumulativeWidthUnits.
    float scaleTest = 600;
    bool useCumulativeMovement = false;

    static constexpr float kCumulativeWidthUnits = 315;

    static void describe(engine::TypeBuilder<TouchPlane>& t);

    // Listeners hear events in the order they were added; the connection removes one.
    engine::Connection addTouchMovementListener(MovementListener listener,
                                                const engine::Object* owner = nullptr) override;
    engine::Connection addTouchToggleListener(ToggleListener listener,
                                              const engine::Object* owner = nullptr) override;
    static void removeListener(engine::Connection& connection) { connection.disconnect(); }

    // The ray hit through a screen point, or nothing when the ray misses the plane (or there is no main
    // camera). A hit is stored in lastRawTouchPosition before the ignored axes are replaced.
    std::optional<engine::Vector3> findTouchPositionOnPlane(engine::Vector2 screenPosition);
    // The same, the zero vector on a miss.
    engine::Vector3 getTouchPositionOnPlane(engine::Vector2 screenPosition);

    virtual engine::Vector3 snapToBounds(engine::Vector3 position) { return snapToPlane(position); }
    // The point of the plane nearest to a world position.
    virtual engine::Vector3 snapToPlane(engine::Vector3 position);
    // Re-reads the hub's touch so the next movement does not jump after the plane moved.
    virtual void refreshTouchPosition();
    virtual void handleTouchDown(bool touchDown);
    // The hub's movement listener: `touchDelta` is in pixels.
    void handleTouchMoved(engine::Vector2 touchDelta);
    // The movement step, with a world position.
    virtual void handleTouchMoved(engine::Vector3 touchWorldPosition);

    void forceMove(engine::Vector3 touchWorldPosition) { handleTouchMoved(touchWorldPosition); }
    // Reports a touch-up while the hub's finger is down; the hub itself still holds the finger.
    void cancelTouch();
    bool isTouchDown() const;
    void fireTouchDown() { handleTouchDown(isTouchDown()); }
    void notifyToggleListeners(engine::Vector3 position, bool down) {
        touchToggleListeners_.invoke(this, position, down);
    }
    // The rest of the drag acts as if the finger were at that object's screen position.
    void setOffset(engine::Transform* worldObject);
    void setIgnoreAxisX(bool b) { ignoreAxisX = b; }
    void setIgnoreAxisY(bool b) { ignoreAxisY = b; }
    void setIgnoreAxisZ(bool b) { ignoreAxisZ = b; }
    void setMovementScale(float s) { movementScale = s; }
    void setIgnoreTouches(bool b) { ignoreTouches = b; }
    // The world forward, up and right turned by the rotation the camera rig is heading for.
    void updateNormals();
    // The main camera, kept between touches (looking it up walks the scene).
    engine::Camera* mainCamera();

  protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void notifyMovementListeners(engine::Vector3 position, engine::Vector3 movement) {
        touchMovementListeners_.invoke(this, position, movement);
    }
    // The hit of the hub's endTouch, or nothing (also without a hub).
    std::optional<engine::Vector3> findHubTouchPosition(engine::Vector2 screenOffset = {});

  private:
    void subscribe();
    void unsubscribe();
    void followAtLimitedSpeed();
    void moveDebugMarker();

    GuardedListenerList<engine::Vector3, engine::Vector3> touchMovementListeners_;
    GuardedListenerList<engine::Vector3, bool> touchToggleListeners_;
    engine::Connection hubMovement_;
    engine::Handle<engine::Camera> mainCamera_;
    engine::Connection hubToggle_;
    // Whether the current drag's touch-down hit the plane: cumulative movement sums from that point.
    bool dragStartedOnPlane_ = false;
};
