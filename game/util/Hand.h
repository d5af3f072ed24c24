// An animated hand of the character puzzles: it follows an object, switches between eight poses through
// its animator (one trigger per change of pose), is moved by the point of the finger its pose names,
// can slide away past the camera, and can swap itself for a held item.
#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/content/asset_ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

enum class HandPose { Hold = 0, Grab = 1, Fist = 2, Flat = 3, Pinch = 4, ThumbsUp = 5, Scoop = 6, Point = 7 };
PP_ENUM(HandPose, {HandPose::Hold, "Hold"}, {HandPose::Grab, "Grab"}, {HandPose::Fist, "Fist"},
        {HandPose::Flat, "Flat"}, {HandPose::Pinch, "Pinch"}, {HandPose::ThumbsUp, "ThumbsUp"},
        {HandPose::Scoop, "Scoop"}, {HandPose::Point, "Point"})

class Hand : public engine::Behaviour {
    PP_TYPE(Hand, engine::Behaviour)
  public:
    using Pose = HandPose;

    engine::Handle<engine::Transform> hand;
    engine::Handle<engine::Transform> middleFinger;
    engine::Handle<engine::Transform> pointingFingerTip;
    engine::Handle<engine::Transform> followedObject;
    engine::Handle<engine::Transform> offsetTransform;
    engine::Handle<engine::Transform> centerTransform;
    engine::Handle<engine::Animator> animator;
    engine::Quaternion targetRotation = engine::Quaternion::identity();
    engine::AssetRef<engine::GameObject> ironTemplate;
    engine::Handle<engine::GameObject> item;
    Pose currentPose = Pose::Hold;

    static void describe(engine::TypeBuilder<Hand>& t);

    // The animator trigger of a pose; empty for a value outside the eight.
    static const char* triggerOf(Pose pose);

    // Switches to `pose` (nothing when it is the current one): fires its trigger and takes fingerTransform,
    // or the pose's own finger, as the point that move() places. `rotation` is not used.
    void setPose(Pose pose, std::optional<engine::Quaternion> rotation = std::nullopt,
                 engine::Transform* fingerTransform = nullptr);
    // Places the pose's finger point plus `by` as the hand's world position.
    void move(engine::Vector3 by);
    void setPosition(engine::Vector3 p) { transform().setPosition(p); }
    // Stored only: the hand's transform is not turned.
    void setRotation(engine::Quaternion rotation) { targetRotation = rotation; }
    engine::Quaternion getRotation() const { return targetRotation; }
    // Slides `transform` (else the followed object, else the hand) back along the main camera's horizontal
    // forward direction by `distance` over movementDuration, keeping its height; then deactivates the
    // hand when disableHand is set.
    void moveBehindCamera(engine::Transform* moved, float movementDuration, bool disableHand, float distance);
    // Makes the held item from ironTemplate in the hand's place and hides the animated hand.
    void showIron();

  protected:
    void awake() override;
    void lateUpdate() override;
};
