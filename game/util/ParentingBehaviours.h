// Components that move an object to another place in the hierarchy or set a pose, scale or sibling order
// once, when their object starts or is enabled. Reparenting keeps the child's world pose unless a
// component says otherwise. A needed reference left empty is logged with the component's object by the
// engine's hook guard, and that act is skipped.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"

// At start (or at the end of that frame): `child` goes under `parent` (a root when none), optionally at
// its old local position, and is switched on when told.
class SetParent : public engine::Behaviour {
    PP_TYPE(SetParent, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> parent;
    engine::Handle<engine::Transform> child;
    bool keepSameLocalPosition = false;
    bool waitForEndOfFrame = false;
    bool enableGameObjectWhenMoved = false;

    static void describe(engine::TypeBuilder<SetParent>& t);
    void setParent();

  protected:
    void start() override;

  private:
    engine::Task doSetParentAtEndOfFrame();
};

// At enable (or at the end of that frame): `child` goes under the parent of `orientation` and takes its
// local pose, at once or through 0.25 s tweens when `smooth`.
class SetParentWithOrientation : public engine::Behaviour {
    PP_TYPE(SetParentWithOrientation, engine::Behaviour)
  public:
    static constexpr float kSmoothSeconds = 0.25f;

    engine::Handle<engine::Transform> child;
    engine::Handle<engine::Transform> orientation;
    bool smooth = false;
    bool waitForEndOfFrame = false;

    static void describe(engine::TypeBuilder<SetParentWithOrientation>& t);
    void setParent();

  protected:
    void onEnable() override;

  private:
    engine::Task doSetParentAtEndOfFrame();
};

// At enable: the transform (optionalTransform, else its own) goes up grandCount levels above its parent;
// nothing when an ancestor on the way is missing.
class SetGrandparentAsParent : public engine::Behaviour {
    PP_TYPE(SetGrandparentAsParent, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> optionalTransform;
    int grandCount = 1;

    static void describe(engine::TypeBuilder<SetGrandparentAsParent>& t);

  protected:
    void onEnable() override;
};

// At enable: `parent` moves by `child`'s world position, and `child` goes to its parent's origin.
class ResetChildPositionAndMoveParent : public engine::Behaviour {
    PP_TYPE(ResetChildPositionAndMoveParent, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> child;
    engine::Handle<engine::Transform> parent;

    static void describe(engine::TypeBuilder<ResetChildPositionAndMoveParent>& t);

  protected:
    void onEnable() override;
};

// At start: `target` takes the world position, world rotation and local scale of the source
// (optionalTransform, else its own), at once or through tweens of animationDuration seconds.
class SetTransformation : public engine::Behaviour {
    PP_TYPE(SetTransformation, engine::Behaviour)
  public:
    float animationDuration = 0;
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> optionalTransform;
    bool rotation = true;
    bool position = true;
    bool scale = true;

    static void describe(engine::TypeBuilder<SetTransformation>& t);

  protected:
    void start() override;
};

// At enable and in setScale: the local scale of `target` becomes `scale`.
class SetTransformScale : public engine::Behaviour {
    PP_TYPE(SetTransformScale, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 scale;

    static void describe(engine::TypeBuilder<SetTransformScale>& t);
    void setScale() { target->setLocalScale(scale); }

  protected:
    void onEnable() override { setScale(); }
};

// At start: its own transform takes place `index` among its siblings (0 first, clamped to the list).
class SetTransformSiblingIndex : public engine::Behaviour {
    PP_TYPE(SetTransformSiblingIndex, engine::Behaviour)
  public:
    int index = 0;

    static void describe(engine::TypeBuilder<SetTransformSiblingIndex>& t) {
        t.field("index", &SetTransformSiblingIndex::index);
    }

  protected:
    void start() override { transform().setSiblingIndex(index); }
};
