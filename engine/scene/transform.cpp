/*
 * Keeps a tree of local poses and works out world values from it on demand. A pose setter writes
 * the local values, calls markDirty to stale the caches of itself and its subtree, then notifies
 * its own listener. Reads such as worldMatrix climb the parent chain and refill the caches they
 * find stale. World setters first convert their input through the parent, so the local values stay
 * the single source. setParent relinks the tree through SceneAccess and may activate or deactivate
 * what it moves.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/scene_internal.h"

namespace engine {

void Transform::describe(TypeBuilder<Transform>& t) {
    t.field("localPosition", &Transform::localPosition_)
        .field("localRotation", &Transform::localRotation_)
        .field("localScale", &Transform::localScale_);
}

// Recurses even into children that are already dirty: version_ must rise for each change, or a
// cache comparing versions would miss the second of two moves made without a read between them.
// Descendants are staled, but their listeners are not called.
void Transform::markDirty() {
    ++version_;
    hasChanged = true;
    worldDirty_ = true;
    positionDirty_ = true;
    inverseWorldDirty_ = true;
    for (Transform* child : children_)
        child->markDirty();
}

uint64_t Transform::version() const {
    return version_;
}

// Relies on markDirty reaching the whole subtree: a clean flag here means no ancestor has moved
// since. Under an unrotated parent at x 10 with scale 2, a local x of 3 gives 10 + 2 * 3 = 16.
const Matrix4x4& Transform::worldMatrix() const {
    if (worldDirty_) {
        const Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
        worldCache_ = parent_ ? parent_->worldMatrix() * local : local;
        worldDirty_ = false;
    }
    return worldCache_;
}

const Matrix4x4& Transform::inverseWorldMatrix() const {
    // Refreshed first, so the inverse is never taken from a stale matrix.
    const Matrix4x4& world = worldMatrix();
    if (inverseWorldDirty_) {
        inverseWorldCache_ = world.inverse();
        inverseWorldDirty_ = false;
    }
    return inverseWorldCache_;
}

// --- hierarchy -----------------------------------------------------------------------------------

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject& go = gameObject();
    // isChildOf is true for the transform itself too, so one test stops both kinds of cycle, on
    // which markDirty and the parent walks would never end.
    if (parent && parent->isChildOf(*this)) {
        Log::error("A transform cannot be parented to itself or to one of its descendants", &go);
        return;
    }
    if (go.isDestroyed()) return;
    if (parent && parent->gameObject().isDestroyed()) {
        Log::error("Cannot parent '" + go.name() + "' to an object that is being destroyed", &go);
        return;
    }
    // The active state and world pose are read while the old parent is still linked, because both
    // depend on it.
    const bool wasActive = go.activeInHierarchy();
    Vector3 position, scale;
    Quaternion rotation;
    if (worldPositionStays) {
        position = this->position();
        rotation = this->rotation();
        scale = lossyScale();
    }
    SceneAccess::unlink(go);
    Scene* target = parent ? parent->gameObject().scene() : go.scene();
    if (target != go.scene()) SceneAccess::moveTree(go, *target);
    SceneAccess::link(go, parent);
    if (worldPositionStays) setWorldPose(position, rotation, scale);
    const bool nowActive = go.activeInHierarchy();
    // Runs last, so hooks see the new parent and pose.
    if (wasActive != nowActive) {
        if (nowActive)
            ComponentLifecycle::activateTree(go);
        else
            ComponentLifecycle::deactivateTree(go);
    }
}

void Transform::setWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& lossy) {
    if (!parent_) {
        localPosition_ = position;
        localRotation_ = rotation;
        localScale_ = lossy;
    } else {
        localPosition_ = parent_->inverseTransformPoint(position);
        localRotation_ = Quaternion::inverse(parent_->rotation()) * rotation;
        const Vector3 p = parent_->lossyScale();
        // A zero parent scale cannot be divided out; that axis keeps its local value.
        auto divide = [](float w, float s, float keep) { return s != 0 ? w / s : keep; };
        // A wanted world scale of 6 under a parent scale of 2 gives a local 3.
        localScale_ = {divide(lossy.x, p.x, localScale_.x), divide(lossy.y, p.y, localScale_.y),
                       divide(lossy.z, p.z, localScale_.z)};
    }
    markDirty();
    notifyChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

int Transform::siblingIndex() const {
    if (parent_) {
        auto& siblings = parent_->children_;
        return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const GameObject& go = gameObject();
    if (!go.scene()) return 0;
    auto& roots = SceneAccess::roots(*go.scene());
    return int(std::find(roots.begin(), roots.end(), &go) - roots.begin());
}

namespace {

template <class T>
void moveTo(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places after the removal, so it is clamped to the shortened list: moving A
    // in [A, B, C] to 2 leaves [B, C], then inserts at 2 for [B, C, A].
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, item);
}

}  // namespace

// The revision and the scene change are noted even when the order ends up the same. For a child
// the parent is notified, since its list changes; a reordered root notifies no listener.
void Transform::setSiblingIndex(int index) {
    ++hierarchyRevision_;
    GameObject::noteSceneChange();
    if (parent_) {
        moveTo(parent_->children_, this, index);
        parent_->notifyChanged();
    } else if (Scene* s = gameObject().scene()) {
        moveTo(SceneAccess::roots(*s), &gameObject(), index);
    }
}

void Transform::setAsLastSibling() {
    // Beyond any real list; moveTo clamps it to the end.
    setSiblingIndex(1 << 30);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Takes one name per round: "a/b" looks for a child "a", then for "b" below it. The first match in
// sibling order is kept with no turning back, so a second "a" that holds the "b" is not tried. A
// trailing slash is ignored, while a leading one asks for a child with an empty name.
Transform* Transform::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::detachChildren() {
    // setParent takes each child out of children_, so the loop walks a copy.
    const std::vector<Transform*> children = children_;
    for (Transform* child : children)
        child->setParent(nullptr, true);
}

// --- local and world pose ------------------------------------------------------------------------

void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    markDirty();
    notifyChanged();
}

void Transform::setLocalRotation(const Quaternion& q) {
    // Unit length is restored on each set, so repeated rotate() calls do not drift.
    localRotation_ = q.normalized();
    markDirty();
    notifyChanged();
}

void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    markDirty();
    notifyChanged();
}

Vector3 Transform::localEulerAngles() const {
    return localRotation_.eulerAngles();
}
void Transform::setLocalEulerAngles(const Vector3& e) {
    setLocalRotation(Quaternion::euler(e));
}

// Needs a parent; position() answers for roots itself. When both caches are stale it refreshes the
// parent's matrix but leaves this one unbuilt.
Vector3 Transform::positionUnderParent() const {
    if (!worldDirty_) return worldCache_.position();
    if (positionDirty_) {
        // The translation column of worldMatrix(), summed term by term as the matrix product sums it,
        // so both give the same bits.
        const Matrix4x4& p = parent_->worldMatrix();
        const Vector3& t = localPosition_;
        // Keep the order of these terms: float addition rounds at each step, so another grouping
        // could make position() change slightly once the matrix is built.
        auto row = [&](int r) {
            float sum = 0.0f;
            sum += p(r, 0) * t.x;
            sum += p(r, 1) * t.y;
            sum += p(r, 2) * t.z;
            sum += p(r, 3) * 1.0f;
            return sum;
        };
        positionCache_ = {row(0), row(1), row(2)};
        positionDirty_ = false;
    }
    return positionCache_;
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    markDirty();
    notifyChanged();
}

// Multiplied up the parent chain on each call, without a cache, and from the rotations alone, so
// scale cannot distort it.
Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& q) {
    localRotation_ = parent_ ? (Quaternion::inverse(parent_->rotation()) * q).normalized() : q.normalized();
    markDirty();
    notifyChanged();
}

Vector3 Transform::eulerAngles() const {
    return rotation().eulerAngles();
}
void Transform::setEulerAngles(const Vector3& e) {
    setRotation(Quaternion::euler(e));
}
Vector3 Transform::lossyScale() const {
    return parent_ ? worldMatrix().lossyScale() : localScale_;
}

// Both values are set before a single markDirty and notification, so the listener does not see the
// new position with the old rotation.
void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (parent_) {
        localPosition_ = parent_->inverseTransformPoint(p);
        localRotation_ = (Quaternion::inverse(parent_->rotation()) * q).normalized();
    } else {
        localPosition_ = p;
        localRotation_ = q.normalized();
    }
    markDirty();
    notifyChanged();
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward();
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right();
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up();
}
void Transform::setForward(const Vector3& f) {
    setRotation(Quaternion::lookRotation(f));
}
// Replaces the whole rotation with the turn from world up to u, so an earlier twist about that
// axis is lost.
void Transform::setUp(const Vector3& u) {
    setRotation(Quaternion::fromToRotation(Vector3::up(), u));
}
void Transform::setRight(const Vector3& r) {
    setRotation(Quaternion::fromToRotation(Vector3::right(), r));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    return worldMatrix();
}
Matrix4x4 Transform::worldToLocalMatrix() const {
    return inverseWorldMatrix();
}
Vector3 Transform::transformPoint(const Vector3& p) const {
    return worldMatrix().multiplyPoint3x4(p);
}
Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
    return inverseWorldMatrix().multiplyPoint3x4(p);
}
Vector3 Transform::transformVector(const Vector3& v) const {
    return worldMatrix().multiplyVector(v);
}
Vector3 Transform::inverseTransformVector(const Vector3& v) const {
    return inverseWorldMatrix().multiplyVector(v);
}
Vector3 Transform::transformDirection(const Vector3& d) const {
    return rotation() * d;
}
Vector3 Transform::inverseTransformDirection(const Vector3& d) const {
    return Quaternion::inverse(rotation()) * d;
}

// A Self delta is turned by the rotation but not scaled: after 90 degrees about y, (0, 0, 1) moves
// one world unit along +x.
void Transform::translate(const Vector3& delta, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion q = Quaternion::angleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

// The offset from the point and the rotation get the same turn, so the side facing the point keeps
// facing it. About the origin and the y axis, 90 degrees takes (0, 0, 2) to (2, 0, 0).
void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::angleAxis(degrees, axis);
    setPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::lookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    // Looking at its own position leaves the rotation as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(direction, worldUp));
}

void Transform::lookAt(const Transform& target, const Vector3& worldUp) {
    lookAt(target.position(), worldUp);
}

}  // namespace engine

PP_TYPE_IMPL(engine::Transform)
