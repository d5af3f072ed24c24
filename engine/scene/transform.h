// Position, rotation and scale in a parent hierarchy. Left-handed, y up, z forward; Euler angles in
// degrees applied about z, then x, then y, read back in [0, 360). World values are composed from the
// parent chain (cached and refreshed when a pose above changes). Root objects' sibling order is the
// scene's root order. The field table holds localPosition, localRotation and localScale.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
    PP_TYPE(Transform, Component)
  public:
    static void describe(TypeBuilder<Transform>& t);

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless worldPositionStays is false. A parent in another scene moves the object.
    // Refuses (logs an error) a parent that is the transform itself or one of its descendants.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return int(children_.size()); }
    Transform* getChild(int index) const;  // nullptr when out of range
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const Transform& ancestor) const;  // true for itself too
    // A direct child by name, or a path "a/b/c" of names below this transform.
    Transform* find(std::string_view nameOrPath) const;
    void detachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& e);

    // Inline for a root and for a child whose position was worked out since its last move.
    Vector3 position() const {
        if (!parent_) return localPosition_;
        if (worldDirty_ && !positionDirty_) return positionCache_;
        return positionUnderParent();
    }
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& e);
    Vector3 lossyScale() const;
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void setForward(const Vector3& f);
    void setUp(const Vector3& u);
    void setRight(const Vector3& r);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 transformPoint(const Vector3& p) const;
    Vector3 inverseTransformPoint(const Vector3& p) const;
    Vector3 transformVector(const Vector3& v) const;  // scale and rotation
    Vector3 inverseTransformVector(const Vector3& v) const;
    Vector3 transformDirection(const Vector3& d) const;  // rotation only
    Vector3 inverseTransformDirection(const Vector3& d) const;

    void translate(const Vector3& delta, Space relativeTo = Space::Self);
    void rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void lookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void lookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    // Increments whenever this transform's or an ancestor's pose changes, or its parent changes (for
    // caches in renderers, physics).
    uint64_t version() const;
    bool hasChanged = false;  // set on every pose change; cleared by whoever reads it

    void onFieldsChanged() override {
        markDirty();
        notifyChanged();
    }

    // One companion component of the object (the UI layout's) may listen to this transform's own
    // changes: its local pose, its parent, and its list or order of children.
    using ChangeListener = void (*)(Component& listener);
    void setChangeListener(Component* listener, ChangeListener fn) {
        listener_ = listener;
        listenerFn_ = listener ? fn : nullptr;
    }
    // Increments on every change of a parent or of a sibling order anywhere, so caches of hierarchy
    // lookups know when to look again.
    static uint64_t hierarchyRevision() { return hierarchyRevision_; }

  private:
    friend class GameObject;
    friend class SceneAccess;
    void markDirty();
    void notifyChanged() {
        if (listenerFn_) listenerFn_(*listener_);
    }
    static inline uint64_t hierarchyRevision_ = 0;
    Component* listener_ = nullptr;
    ChangeListener listenerFn_ = nullptr;
    const Matrix4x4& worldMatrix() const;
    const Matrix4x4& inverseWorldMatrix() const;
    Vector3 positionUnderParent() const;
    // Sets the local values that give this world pose under the current parent.
    void setWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& lossyScale);
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    mutable Matrix4x4 worldCache_;
    mutable bool worldDirty_ = true;
    // The world position alone while the matrix is stale: most readers after a move want only that.
    mutable Vector3 positionCache_;
    mutable bool positionDirty_ = true;
    // The inverse of worldCache_, taken when first asked for after a change.
    mutable Matrix4x4 inverseWorldCache_;
    mutable bool inverseWorldDirty_ = true;
    uint64_t version_ = 0;
};

}  // namespace engine
