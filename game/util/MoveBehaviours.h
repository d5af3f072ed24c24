// Components that move, scale or bob an object once or in an endless loop through tweens, and a few that
// change a transform only when an event calls them. MoveTo and MoveAlongPath act at start, MoveBy and the
// anchored movers at every enable (their offsets add up), ScaleTo and BobAround at start. A needed
// reference left empty is logged with the component's object, and that act is skipped.
#pragma once

#include <optional>
#include <vector>

#include "engine/bezier/vertex_path.h"
#include "engine/math/vector3.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

// Moves movedObject to the reference (optionalTarget, else its own transform), optionally turning it too.
class MoveTo : public engine::Behaviour {
    PP_TYPE(MoveTo, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> movedObject;
    engine::Handle<engine::Transform> optionalTarget;
    float duration = 1;
    bool rotate = false;
    engine::Ease ease = engine::Ease::Linear;
    bool localSpace = false;
    std::vector<engine::TweenHandle> tweens;
    bool ignoreAxisX = false;
    bool ignoreAxisY = false;
    bool ignoreAxisZ = false;
    engine::Vector3 multiplier{1, 1, 1};
    bool killTweenOnDisable = true;

    static void describe(engine::TypeBuilder<MoveTo>& t);
    // Kills every tween of the list and empties it.
    void killTween();

  protected:
    void start() override;
    void onDisable() override;
};

// Moves movedObject by moveBy (turned and scaled by it when localSpace) at every enable.
class MoveBy : public engine::Behaviour {
    PP_TYPE(MoveBy, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> movedObject;
    engine::Vector3 moveBy;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool disableThisRightAway = false;
    bool killTweenOnDisable = false;
    bool localSpace = false;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<MoveBy>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// Tweens a UI rectangle's anchored position by (moveBy.x, moveBy.y) at every enable.
class MoveAnchoredBy : public engine::Behaviour {
    PP_TYPE(MoveAnchoredBy, engine::Behaviour)
  public:
    engine::Handle<engine::RectTransform> movedObject;
    engine::Vector3 moveBy;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool disableThisRightAway = false;
    bool killTweenOnDisable = false;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<MoveAnchoredBy>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// Tweens a UI rectangle's anchored position to (moveTo.x, moveTo.y) at every enable.
class MoveAnchoredTo : public engine::Behaviour {
    PP_TYPE(MoveAnchoredTo, engine::Behaviour)
  public:
    engine::Handle<engine::RectTransform> movedObject;
    engine::Vector3 moveTo;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool disableThisRightAway = false;
    bool killTweenOnDisable = false;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<MoveAnchoredTo>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// Runs `target` along a Bézier path from one fraction of its length to another (a negative start: the
// path point closest to the target).
class MoveAlongPath : public engine::Behaviour {
    PP_TYPE(MoveAlongPath, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::PathCreator> pathCreator;
    std::optional<engine::VertexPath> path;
    float originalDistanceProgress = 0;
    float targetDistanceProgress = 0;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    float progress = 0;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<MoveAlongPath>& t);

  protected:
    void start() override;
    void onDisable() override;

  private:
    void place(float value);
};

// Tweens scaledObject's local scale to the reference's (or, with `from`, from it back to its own). The
// tween is not kept and never stopped.
class ScaleTo : public engine::Behaviour {
    PP_TYPE(ScaleTo, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> scaledObject;
    engine::Handle<engine::Transform> optionalTarget;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    bool from = false;

    static void describe(engine::TypeBuilder<ScaleTo>& t);

  protected:
    void start() override;
};

// Bobs an object (optionalTarget, else its own) up by deltaY and back to the world height of its own
// object, endlessly; a disable settles it back at that height.
class BobAround : public engine::Behaviour {
    PP_TYPE(BobAround, engine::Behaviour)
  public:
    static constexpr float kUpSeconds = 0.15f;
    static constexpr float kDownSeconds = 0.3f;
    static constexpr float kSettleSeconds = 0.15f;

    engine::TweenHandle tween;
    float originalPositionY = 0;
    engine::Handle<engine::Transform> optionalTarget;
    float intensityScale = 1;
    float deltaY = 0.25f;

    static void describe(engine::TypeBuilder<BobAround>& t);

  protected:
    void start() override;
    void onDisable() override;
};

// Event-called setters of its own transform's scale and height.
class ScriptableTransform : public engine::Behaviour {
    PP_TYPE(ScriptableTransform, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<ScriptableTransform>& t);

    void setScaleX(float scale);
    void setScaleY(float scale);
    void setScale(float scale);
    void addScale(float scale);
    void setPositionY(float y);
    void addPositionY(float y);
};

// generate() turns the transform of its "transform" field about its own axes by the Euler angles
// `rotation`.
class MultiplyByRotation : public engine::Behaviour {
    PP_TYPE(MultiplyByRotation, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> turned;  // "transform" in content
    engine::Vector3 rotation;

    static void describe(engine::TypeBuilder<MultiplyByRotation>& t);
    virtual void generate();
};

// Carries an axis, a value and a target; what moving one axis to the value means is not settled, so it
// does nothing.
class MoveAxisTo : public engine::Behaviour {
    PP_TYPE(MoveAxisTo, engine::Behaviour)
  public:
    engine::Vector3 axis;
    float value = 0;
    engine::Handle<engine::Transform> target;

    static void describe(engine::TypeBuilder<MoveAxisTo>& t) {
        t.field("axis", &MoveAxisTo::axis)
            .field("value", &MoveAxisTo::value)
            .field("target", &MoveAxisTo::target);
    }
};

// An empty component, kept so that content naming it loads.
class TouchBehavior : public engine::Behaviour {
    PP_TYPE(TouchBehavior, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<TouchBehavior>&) {}
};
