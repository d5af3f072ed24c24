// Tutorial pieces that show the player where to act or where something is: a hand tracing a figure-eight, a
// hand travelling along a drawn path, an object flying from its place towards the top-right corner, the
// tapping-hint screen, and an edge indicator pointing at a world object that is off screen.
#pragma once

#include "engine/bezier/vertex_path.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/UIManager.h"

namespace engine {
class Canvas;
class Image;
class PathCreator;
}  // namespace engine

PP_ENUM(engine::EndOfPathInstruction, {engine::EndOfPathInstruction::Loop, "Loop"},
        {engine::EndOfPathInstruction::Reverse, "Reverse"}, {engine::EndOfPathInstruction::Stop, "Stop"})

// Moves `hand` along a figure-eight (a lemniscate) of size `scale` around `offset`, in anchored
// coordinates; one loop takes 2 pi / timeScale seconds.
class MoveAroundTutorial : public engine::Behaviour {
    PP_TYPE(MoveAroundTutorial, engine::Behaviour)
  public:
    engine::Handle<engine::Image> hand;
    engine::Vector2 scale{1, 1};
    float timeScale = 1;
    engine::Vector2 offset{0, 0};
    float time = 0;

    static void describe(engine::TypeBuilder<MoveAroundTutorial>& t);

    // The figure's point at curve parameter t.
    engine::Vector2 pointAt(float t) const;
    // Puts the hand at the point of the current time.
    void place();

  protected:
    void update() override;
};

// Runs its object along a Bézier path at `speed` world units per second; past the path's end the `end`
// rule decides where it goes on.
class MoveHandAround : public engine::Behaviour {
    PP_TYPE(MoveHandAround, engine::Behaviour)
  public:
    engine::Handle<engine::RectTransform> image;  // carried for content; nothing reads it
    engine::EndOfPathInstruction end = engine::EndOfPathInstruction::Loop;
    engine::Handle<engine::PathCreator> pathCreator;
    float speed = 1;
    float dstTravelled = 0;

    static void describe(engine::TypeBuilder<MoveHandAround>& t);

  protected:
    void update() override;

  private:
    bool reportedMissing_ = false;
};

// Flies its object from where it is seen towards the top-right corner of the screen, a little nearer to the
// camera, shrinking it on the way (a collected item going to its counter).
class MoveToUiCanvasObject : public engine::Behaviour {
    PP_TYPE(MoveToUiCanvasObject, engine::Behaviour)
  public:
    static constexpr float kEndX = 0.85f;          // of the screen width
    static constexpr float kEndY = 0.9f;           // of the screen height
    static constexpr float kNearer = 5;            // depth units nearer to the camera than the start
    static constexpr float kScale = 0.65f;         // uniform scale reached ...
    static constexpr float kScaleSeconds = 0.65f;  // ... in this time
    static constexpr float kSpeed = 3000;          // screen units per second, pixels and depth alike

    engine::Handle<engine::RectTransform> uiTarget;  // carried for content; nothing reads it
    engine::Vector3 startScreenPosition;
    engine::Vector3 endScreenPosition;
    engine::Vector3 currentScreenPosition;
    engine::Vector3 worldCameraPlaneNormal;  // the camera's right vector at start; nothing reads it later

    static void describe(engine::TypeBuilder<MoveToUiCanvasObject>& t);

  protected:
    void start() override;
    void update() override;

  private:
    bool started_ = false;
};

// The screen carrying a tapping-hand hint; its template animates it.
class TapTapTapHintUI : public UIManager {
    PP_TYPE(TapTapTapHintUI, UIManager)
};

// Keeps `image` on the screen edge nearest to `worldObject` while that object is off screen (beyond the
// margins), turned towards it; hides it when the object is on screen or gone.
class ImageTrackingWorldObjectOnScreenBounds : public engine::Behaviour {
    PP_TYPE(ImageTrackingWorldObjectOnScreenBounds, engine::Behaviour)
  public:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Transform> worldObject;
    engine::Handle<engine::Canvas> canvas;
    float width = 0;
    float height = 0;
    float marginY = 0.15f;
    float marginX = 0.15f;
    float angleOffset = 0;
    bool rotateImage = true;
    bool alwaysShowEvenWithinBounds = false;

    static void describe(engine::TypeBuilder<ImageTrackingWorldObjectOnScreenBounds>& t);

    // Places (or hides) the indicator for the object's viewport point (vx, vy); depth is not looked at.
    void placeForViewport(float vx, float vy);

  protected:
    void start() override;
    void update() override;
};
