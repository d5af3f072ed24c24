/*
 * Turns a stored camera set-up into the settings of a rig and reads the settings of a rig back.
 * assignToCamera drives the flow: it swaps the objects for fixed points if asked, puts the
 * assignment off while a placeholder is listed, and otherwise hands over to assignTo, which either
 * copies the fields or starts a blend. The level listener registered in start replaces
 * placeholders by their instances and may then call assignToCamera itself. The object list is
 * shared state that most steps read or rewrite, so swapping and replacing have to come before
 * assigning.
 */
#include "game/services/camera/CameraMultiTargetDefinition.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"
#include "game/core/Level.h"
#include "game/core/LevelLoadingPlaceholder.h"
#include "game/core/LevelLoadingUtils.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraObject.h"
#include "game/services/camera/CameraUtils.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

// Registers the settings and three operations by name. The tween, initialized and
// didSwapWithCloned are left out, so they exist only as running state.
void CameraMultiTargetDefinition::describe(engine::TypeBuilder<CameraMultiTargetDefinition>& t) {
    t.field("pitch", &CameraMultiTargetDefinition::pitch)
        .field("yaw", &CameraMultiTargetDefinition::yaw)
        .field("roll", &CameraMultiTargetDefinition::roll)
        .field("paddingLeft", &CameraMultiTargetDefinition::paddingLeft)
        .field("paddingRight", &CameraMultiTargetDefinition::paddingRight)
        .field("paddingUp", &CameraMultiTargetDefinition::paddingUp)
        .field("paddingDown", &CameraMultiTargetDefinition::paddingDown)
        .field("fieldOfView", &CameraMultiTargetDefinition::fieldOfView)
        .field("moveSmoothTime", &CameraMultiTargetDefinition::moveSmoothTime)
        .field("cameraGameObjects", &CameraMultiTargetDefinition::cameraGameObjects)
        .field("assignOnStart", &CameraMultiTargetDefinition::assignOnStart)
        .field("orientCameraImmediatelyWhenAssigned",
               &CameraMultiTargetDefinition::orientCameraImmediatelyWhenAssigned)
        .field("killTweenOnDisable", &CameraMultiTargetDefinition::killTweenOnDisable)
        .field("optionalCamera", &CameraMultiTargetDefinition::optionalCamera)
        .field("smoothTransitionDuration", &CameraMultiTargetDefinition::smoothTransitionDuration)
        .field("currentTransitionRatio", &CameraMultiTargetDefinition::currentTransitionRatio)
        .field("swapWithClones", &CameraMultiTargetDefinition::swapWithClones)
        .field("awaitInitialization", &CameraMultiTargetDefinition::awaitInitialization)
        .operation("assignToCamera", &CameraMultiTargetDefinition::assignToCamera)
        .operation("saveCameraGameObjects", &CameraMultiTargetDefinition::saveCameraGameObjects)
        .operation("findChildCameraObjects", &CameraMultiTargetDefinition::findChildCameraObjects);
}

void CameraMultiTargetDefinition::start() {
    // An immediate set-up must not blend: assignTo returns early on the blend path and would never
    // reach its call to alignCameraImmediately.
    if (orientCameraImmediatelyWhenAssigned) smoothTransitionDuration = 0;
    if (Level* level = TransformUtils::findParent<Level>(&transform(), true))
        level->registerLevelLoadingListener(this);
    initialized = true;
}

void CameraMultiTargetDefinition::onDisable() {
    if (killTweenOnDisable) killTween();
}

void CameraMultiTargetDefinition::onDestroy() {
    killTween();
}

// Resetting the handle after the kill leaves an empty one, so calling this again, for example on
// disable and then on destroy, does nothing more.
void CameraMultiTargetDefinition::killTween() {
    if (tween) tween.kill();
    tween = engine::TweenHandle();
}

bool CameraMultiTargetDefinition::holdsPlaceholder() const {
    return std::any_of(cameraGameObjects.begin(), cameraGameObjects.end(),
                       [](const engine::Handle<engine::GameObject>& entry) {
                           // Empty entries do not count as placeholders, so a destroyed object
                           // never holds an assignment back.
                           const engine::GameObject* o = entry.get();
                           return o && o->getComponent<LevelLoadingPlaceholder>();
                       });
}

// The type is looked up by its registered name. If no such type is registered the result is null,
// and assignToCamera then returns without registering for anything.
Level* CameraMultiTargetDefinition::findPlaceholderLevel() const {
    const engine::TypeInfo* levelType = engine::TypeRegistry::instance().find(kPlaceholderLevelType);
    if (!levelType) return nullptr;
    for (engine::Transform* t = &transform(); t; t = t->parent())
        for (Level* level : t->gameObject().getComponents<Level>())
            if (level->type().isA(*levelType)) return level;
    return nullptr;
}

void CameraMultiTargetDefinition::assignToCamera() {
    // The swap comes first because the placeholder check and the assignment below must both see
    // the list it leaves behind.
    trySwapWithCloned();
    if (holdsPlaceholder()) {
        if (Level* level = findPlaceholderLevel()) level->registerLevelLoadingListener(this);
        return;
    }
    assignTo(getCameraTarget(), true);
}

// With a duration of 2, the first call that respects the transition starts a two-second blend and
// copies nothing itself. Starting the blend sets the duration to 0, so the second call takes the
// copying path. Passing false for respectSmoothTransition copies at once and leaves the duration
// as it is.
void CameraMultiTargetDefinition::assignTo(CameraMultiTarget* rig, bool respectSmoothTransition) {
    if (!rig) return;
    // Cleared on both paths, so the rig goes back to framing with its own angles and paddings
    // instead of fading to some other definition.
    rig->fadeTo = nullptr;
    if (smoothTransitionDuration > 0 && respectSmoothTransition) {
        beginSmoothTransition();
        return;
    }
    rig->pitch = pitch;
    rig->yaw = yaw;
    rig->roll = roll;
    rig->paddingLeft = paddingLeft;
    rig->moveSmoothTime = moveSmoothTime;
    rig->paddingRight = paddingRight;
    rig->paddingUp = paddingUp;
    rig->paddingDown = paddingDown;
    rig->fieldOfView = fieldOfView;
    // The vector is copied, so later changes to this definition's list reach the rig only with
    // another assignment.
    if (!cameraGameObjects.empty()) rig->targets = cameraGameObjects;
    // This must stay last, because the pose is worked out from the rig's angles, paddings, field
    // of view and targets set above.
    if (orientCameraImmediatelyWhenAssigned) rig->alignCameraImmediately();
}

void CameraMultiTargetDefinition::beginSmoothTransition() {
    // The starting point is kept in a second definition because the blend works between two
    // definitions. The targets are saved with it, so the blend knows what was framed before.
    auto* saved = gameObject().addComponent<CameraMultiTargetDefinition>();
    saved->saveCurrentCameraState(true);
    // An earlier blend of this definition is ended first, so that two of them never run side by
    // side.
    killTween();
    // The callback runs long after this function has returned, so it holds handles instead of raw
    // pointers and skips the step when either definition is gone.
    const engine::Handle<CameraMultiTargetDefinition> from = saved;
    const engine::Handle<CameraMultiTargetDefinition> to = this;
    tween = engine::Tweens::toValue(0, 1, smoothTransitionDuration, [from, to](float value) {
        CameraMultiTargetDefinition* f = from.get();
        CameraMultiTargetDefinition* t = to.get();
        if (f && t) CameraUtils::blendCamera(value, f, t);
    });
    tween.setTarget(this);
    // The tween has already taken its duration, so clearing the field does not shorten the blend.
    // It only makes later assignments copy directly.
    smoothTransitionDuration = 0;
}

// Goes through assignToCamera again, so the list is checked for placeholders after the wait and
// not before it.
engine::Task CameraMultiTargetDefinition::doAssignAfterAFrame() {
    co_await engine::nextFrame();
    assignToCamera();
}

void CameraMultiTargetDefinition::handleLevelLifecycleStateChange(LevelLoadingContext&,
                                                                  LevelLifecycleState state) {
    if (state != LevelLifecycleState::Started) return;
    for (engine::Handle<engine::GameObject>& entry : cameraGameObjects) {
        engine::GameObject* object = entry.get();
        if (!object) continue;
        const LevelLoadingPlaceholder* placeholder = object->getComponent<LevelLoadingPlaceholder>();
        if (!placeholder) continue;
        engine::GameObject* made = placeholder->instance.get();
        // A placeholder that has no instance ends the whole call: entries before it stay replaced,
        // later ones are untouched, and nothing is assigned.
        if (!made) return;
        // The instance itself is the fallback. If an animator is found for it, the next step
        // narrows the entry to the animator's object.
        entry = made;
        if (const engine::Animator* animator = LevelLoadingUtils::getObject<engine::Animator>(made))
            entry = &animator->gameObject();
    }
    // The entries are replaced even without assignOnStart, so a later call of assignToCamera finds
    // the real objects.
    if (!assignOnStart) return;
    if (awaitInitialization)
        startTask(doAssignAfterAFrame());
    else
        assignToCamera();
}

// Replaces the whole list. A null object leaves one empty entry, which still counts as a non-empty
// list and so replaces the rig's targets on assignment.
void CameraMultiTargetDefinition::setCameraObject(engine::GameObject* object) {
    cameraGameObjects = {engine::Handle<engine::GameObject>(object)};
}

// Appends without looking for duplicates or nulls.
void CameraMultiTargetDefinition::addCameraObjects(const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* o : objects)
        cameraGameObjects.emplace_back(o);
}

// An object listed twice stays listed once, unlike in CameraMultiTarget::removeTarget, which drops
// every entry.
void CameraMultiTargetDefinition::removeCameraObject(engine::GameObject* object) {
    const auto found = std::find(cameraGameObjects.begin(), cameraGameObjects.end(), object);
    if (found != cameraGameObjects.end()) cameraGameObjects.erase(found);
}

// Only the definition changes; the rig sees the new padding at the next assignment. The same goes
// for addPadding.
void CameraMultiTargetDefinition::setPadding(const Padding& padding) {
    paddingLeft = padding.left;
    paddingRight = padding.right;
    paddingUp = padding.up;
    paddingDown = padding.down;
}

// Adds up over calls: a left padding of 1 given 0.5 twice ends at 2. Negative sides shrink it.
void CameraMultiTargetDefinition::addPadding(const Padding& padding) {
    paddingLeft += padding.left;
    paddingRight += padding.right;
    paddingUp += padding.up;
    paddingDown += padding.down;
}

// A zero side means "leave as it is". With own paddings left 1 and right 1, a call with left 2 and
// right 0 gives left 2 and right 1. To bring a side to 0, use setPadding. The rig comes from
// Instance(), so optionalCamera plays no part, and with no rig only the definition is changed.
void CameraMultiTargetDefinition::assignPaddingIfNonZero(const Padding& padding, bool assignToCameraTarget) {
    CameraMultiTarget* rig = assignToCameraTarget ? CameraMultiTarget::Instance() : nullptr;
    auto side = [](float value, float& own, float* rigSide) {
        if (engine::mathf::approximately(value, 0)) return;
        own = value;
        if (rigSide) *rigSide = value;
    };
    side(padding.left, paddingLeft, rig ? &rig->paddingLeft : nullptr);
    side(padding.right, paddingRight, rig ? &rig->paddingRight : nullptr);
    side(padding.up, paddingUp, rig ? &rig->paddingUp : nullptr);
    side(padding.down, paddingDown, rig ? &rig->paddingDown : nullptr);
}

// The camera, the transition duration and the swap state are not copied, so this definition keeps
// its own. The object list is overwritten even when the other one is empty.
void CameraMultiTargetDefinition::set(const CameraMultiTargetDefinition& o) {
    pitch = o.pitch;
    yaw = o.yaw;
    roll = o.roll;
    paddingLeft = o.paddingLeft;
    paddingRight = o.paddingRight;
    paddingUp = o.paddingUp;
    paddingDown = o.paddingDown;
    fieldOfView = o.fieldOfView;
    moveSmoothTime = o.moveSmoothTime;
    cameraGameObjects = o.cameraGameObjects;
    assignOnStart = o.assignOnStart;
    orientCameraImmediatelyWhenAssigned = o.orientCameraImmediatelyWhenAssigned;
}

// Each call makes a new holder. Fields not copied keep their defaults, so the copy has no
// optionalCamera, no object swap and no smooth transition: assigning it copies directly to the
// main camera's rig.
CameraMultiTargetDefinition* CameraMultiTargetDefinition::clone() {
    engine::GameObject* holder =
        engine::GameObject::createInactive("CameraMultiTargetDefinition", &transform());
    auto* copy = holder->addComponent<CameraMultiTargetDefinition>();
    copy->killTweenOnDisable = true;
    copy->pitch = pitch;
    copy->yaw = yaw;
    copy->roll = roll;
    copy->paddingLeft = paddingLeft;
    copy->paddingRight = paddingRight;
    copy->paddingUp = paddingUp;
    copy->paddingDown = paddingDown;
    copy->fieldOfView = fieldOfView;
    copy->moveSmoothTime = moveSmoothTime;
    copy->cameraGameObjects = cameraGameObjects;
    return copy;
}

// A destroyed optionalCamera counts as unset and falls back to the main camera. The result can
// still be null, which the callers here check.
engine::Camera* CameraMultiTargetDefinition::getCamera() const {
    if (engine::Camera* own = optionalCamera.get()) return own;
    return engine::Camera::main();
}

CameraMultiTarget* CameraMultiTargetDefinition::getCameraTarget() const {
    const engine::Camera* c = getCamera();
    return c ? c->getComponent<CameraMultiTarget>() : nullptr;
}

engine::Vector3 CameraMultiTargetDefinition::getCameraNormal() const {
    return engine::Quaternion::euler(pitch, yaw, roll) * engine::Vector3::forward();
}

// Without a rig the list stays as it was; a rig with no targets empties it.
void CameraMultiTargetDefinition::saveCameraGameObjects() {
    if (const CameraMultiTarget* rig = getCameraTarget()) cameraGameObjects = rig->targets;
}

void CameraMultiTargetDefinition::saveCurrentCameraState(bool includeTargets) {
    engine::Camera* c = getCamera();
    if (!c) return;
    const CameraMultiTarget* rig = TransformUtils::find<CameraMultiTarget>(&c->transform(), 1);
    if (!rig) return;
    pitch = rig->pitch;
    yaw = rig->yaw;
    roll = rig->roll;
    paddingLeft = rig->paddingLeft;
    paddingRight = rig->paddingRight;
    paddingUp = rig->paddingUp;
    paddingDown = rig->paddingDown;
    fieldOfView = rig->fieldOfView;
    moveSmoothTime = rig->moveSmoothTime;
    if (includeTargets) cameraGameObjects = rig->targets;
}

void CameraMultiTargetDefinition::trySwapWithCloned() {
    if (!swapWithClones || didSwapWithCloned) return;
    // Set before the loop and also for an empty list, so the one swap is used up by the first call
    // even if there was nothing to replace.
    didSwapWithCloned = true;
    for (engine::Handle<engine::GameObject>& entry : cameraGameObjects) {
        const engine::GameObject* original = entry.get();
        // A destroyed object gets a point at the origin, which is also where the rig frames a
        // destroyed target, so the view does not change.
        const engine::Vector3 at = original ? original->transform().position() : engine::Vector3::zero();
        engine::GameObject* point = PrefabUtils::newGameObject(&transform(), "CameraObject");
        point->transform().setPosition(at);
        entry = point;
    }
}

void CameraMultiTargetDefinition::findChildCameraObjects() {
    std::vector<CameraObject*> markers;
    TransformUtils::findAll<CameraObject>(&transform(), markers, 5);
    // The old entries go even when no marker is found. The list is then empty, and the next
    // assignment keeps the rig's targets.
    cameraGameObjects.clear();
    for (CameraObject* marker : markers)
        cameraGameObjects.emplace_back(&marker->gameObject());
}

PP_TYPE_IMPL(CameraMultiTargetDefinition)
