/*
 * Measures how far a character's bones still are from their target orientations, as one number
 * that starts near 1 and falls to 0 at the goal. Enabling the provider starts a set-up task, which
 * at the end of the frame makes one record per matching orientation, each storing its own starting
 * distance and direction. From then on tick, called from the callback that updateType selects,
 * averages the records and mixes in the head point. getProgress only hands out the last result, so
 * its value is as fresh as the latest tick.
 */
#include "game/guidepoints/ik/IKProgressProvider.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/guidepoints/CompositeProgressProvider.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/guidepoints/ik/IKHeadGuidePoint.h"
#include "game/util/TransformUtils.h"

using engine::FullBodyBipedEffector;
using engine::Quaternion;
using engine::Vector3;

namespace {

bool contains(const std::vector<FullBodyBipedEffector>& kinds, FullBodyBipedEffector kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A rotation tweened through its Euler angles (each in 0..360) rather than along the shorter arc, linearly.
template <class Get, class Set>
void tweenEulerLinear(const engine::Object* target, Get get, Set set, Vector3 endEuler, float duration) {
    // Each angle runs straight between its two numbers: from 350 to 10 degrees it goes down
    // through 340 degrees, not up through 20.
    engine::Tweens::to(
        target, [get] { return get().eulerAngles(); },
        [set](Vector3 euler) { set(Quaternion::euler(euler)); }, endEuler, duration)
        .setEase(engine::Ease::Linear);
}

// Ends a record's completion when the time is up. Until then getProgress goes on measuring, so the
// value follows the tween; afterwards it is fixed at 0.
engine::Task doMarkAutocompleted(std::weak_ptr<IKProgressProvider::OrientationProgress> record,
                                 float duration) {
    co_await engine::waitSeconds(duration);
    if (auto r = record.lock()) {
        r->autocompleted = true;
        r->autocompleting = false;
    }
}

}  // namespace

// --- one record -------------------------------------------------------------------------------------

bool IKProgressProvider::OrientationProgress::relativeToPivot() const {
    // Without a body to measure against the record measures like any other.
    return measureRelativeToPivot && relativePivotOrientation && relativePivotTransform;
}

// A control point that was assigned but no longer resolves gives way to the bone.
const engine::Transform* IKProgressProvider::OrientationProgress::measuredTransform() const {
    if (measureUsingTransform.id())
        if (const engine::Transform* control = measureUsingTransform.get()) return control;
    return boneTransform.get();
}

// The effector's target has precedence over the control point and the bone. If it is asked for but
// cannot be found, there is no fallback: the result is false and out stays untouched.
bool IKProgressProvider::OrientationProgress::measuredPoint(Vector3& out) const {
    if (measureUsingEffector) {
        const IKBoneOrientation* o = orientation.get();
        if (const engine::IKEffector* effector = o ? o->effector() : nullptr) {
            out = effector->position;
            return true;
        }
        return false;
    }
    const engine::Transform* from = measuredTransform();
    if (!from) return false;
    out = from->position();
    return true;
}

// Without an orientation the result is the origin, which a caller cannot tell from a target that
// really lies there.
Vector3 IKProgressProvider::OrientationProgress::getTargetPosition() const {
    const IKBoneOrientation* o = orientation.get();
    return o ? o->transform().position() : Vector3::zero();
}

void IKProgressProvider::OrientationProgress::init() {
    // Set before anything is measured, so a record that lacks its orientation or its point is not
    // measured again until reset. getProgress then returns its last value while the starting
    // distance is not positive.
    initialized = true;
    const IKBoneOrientation* o = orientation.get();
    if (!o) return;
    Vector3 v;
    if (relativeToPivot()) {
        // Stores the target in the local space of the body's orientation. getProgress later
        // carries this offset along with the real body, so leaning the whole body does not count
        // as progress by itself.
        v = relativePivotOrientation->transform().inverseTransformPoint(o->transform().position());
        localPositionDeltaToRelativePivotOrientation = v;
    } else {
        Vector3 from;
        if (!measuredPoint(from)) return;
        v = o->transform().position() - from;
    }
    const float length = v.magnitude();
    originalPositionNormal = length > kMinDirectionLength ? v / length : Vector3::zero();
    // The lower limit keeps the division in getProgress valid when the record starts on its
    // target. The direction is zero in that case, so the cross-line measure gives 0 at once.
    originalPositionDistance = std::max(length, kMinStartDistance);
}

// Measures the start on first use, then returns the part of the starting distance that is left.
// Where something needed is missing, the last value is repeated instead of jumping.
float IKProgressProvider::OrientationProgress::getProgress() {
    if (!initialized) init();
    if (autocompleted && !autocompleting) return 0;
    const IKBoneOrientation* o = orientation.get();
    if (!o || originalPositionDistance <= 0) return lastProgress;
    if (measureRelativeToPivot && relativeToPivot()) {
        const engine::Transform* bone = boneTransform.get();
        if (!bone) return lastProgress;
        // The stored offset, placed relative to where the body is now.
        const Vector3 target =
            relativePivotTransform->transformPoint(localPositionDeltaToRelativePivotOrientation);
        // Unlike the measure below, this ratio is not capped, so it exceeds 1 when the bone is
        // farther away than the starting length.
        return (target - bone->position()).magnitude() / originalPositionDistance;
    }
    Vector3 from;
    if (!measuredPoint(from)) return lastProgress;
    Vector3 target = o->transform().position();
    // For a guide point kept oriented to the camera the target is moved onto the touch plane, so
    // depth off that plane does not count as distance left.
    if (guidePoint.id())
        if (const IKGuidePoint* gp = guidePoint.get(); gp && gp->keepOrientedToCamera)
            if (TouchPlane* plane = gp->touchPlane.get()) target = plane->snapToPlane(target);
    const Vector3 d = target - from;
    lastProgressDistanceToTarget = d.magnitude();
    // Across a line only the way left along the starting direction counts. Starting at x = 0 with
    // the target at x = 4, a point at (3, 2, 0) leaves (1, -2, 0): the dot product is 1 and
    // progress 0.25, while the plain distance of about 2.24 would give 0.56. Past the target the
    // product is negative and is raised to 0.
    const float measure =
        measureUsingCrossLine ? Vector3::dot(d, originalPositionNormal) : lastProgressDistanceToTarget;
    lastProgress = std::max(std::min(measure / originalPositionDistance, 1.f), 0.f);
    return lastProgress;
}

// Clearing initialized makes the next getProgress take the current pose as the new start.
void IKProgressProvider::OrientationProgress::reset() {
    autocompleted = false;
    autocompleting = false;
    initialized = false;
}

// Slides the solver's effector target onto the orientation. The effector is looked up by kind at
// every tween step instead of being held by reference. Without a rig nothing moves, but the record
// is still marked completed after the duration.
void IKProgressProvider::OrientationProgress::autocomplete(float duration) {
    IKBoneOrientation* o = orientation.get();
    engine::FullBodyIK* ik = o ? o->ik.get() : nullptr;
    if (ik) {
        const FullBodyBipedEffector kind = o->effectorType;
        engine::Tweens::to(
            ik, [ik, kind] { return ik->solver.getEffector(kind).position; },
            [ik, kind](Vector3 p) { ik->solver.getEffector(kind).position = p; }, o->transform().position(),
            duration)
            .setEase(engine::Ease::Linear);
        tweenEulerLinear(
            ik, [ik, kind] { return ik->solver.getEffector(kind).rotation; },
            [ik, kind](Quaternion q) { ik->solver.getEffector(kind).rotation = q; },
            o->transform().rotation().eulerAngles(), duration);
    }
    markAutocompletedAfter(duration);
}

// Moves a control point instead of the effector, with position and rotation chosen separately. The
// record is marked completed afterwards whichever of them was chosen, even without a control
// point.
void IKProgressProvider::OrientationProgress::autocomplete(float duration, engine::Transform* controlPoint,
                                                           bool position, bool rotation) {
    IKBoneOrientation* o = orientation.get();
    if (o && controlPoint) {
        if (position)
            engine::Tweens::to(
                controlPoint, [controlPoint] { return controlPoint->position(); },
                [controlPoint](Vector3 p) { controlPoint->setPosition(p); }, o->transform().position(),
                duration)
                .setEase(engine::Ease::Linear);
        if (rotation)
            tweenEulerLinear(
                controlPoint, [controlPoint] { return controlPoint->rotation(); },
                [controlPoint](Quaternion q) { controlPoint->setRotation(q); },
                o->transform().rotation().eulerAngles(), duration);
    }
    markAutocompletedAfter(duration);
}

// The position stays where it is, yet the whole record reads 0 once the time is up.
void IKProgressProvider::OrientationProgress::autocompleteRotation(float duration,
                                                                   engine::Transform* controlPoint) {
    autocomplete(duration, controlPoint, false, true);
}

void IKProgressProvider::OrientationProgress::markAutocompletedAfter(float duration) {
    IKBoneOrientation* o = orientation.get();
    if (!o) return;
    // Set before the task starts, so getProgress can tell a running completion from a finished
    // one.
    autocompleting = true;
    // The record may be dropped meanwhile (the provider set up again): the task then marks nothing.
    o->startTask(doMarkAutocompleted(weak_from_this(), duration));
}

// --- the provider -----------------------------------------------------------------------------------

void IKProgressProvider::describe(engine::TypeBuilder<IKProgressProvider>& t) {
    t.field("orientationCache", &IKProgressProvider::orientationCache)
        .field("types", &IKProgressProvider::types)
        .field("measureOrientationRelativeToBody", &IKProgressProvider::measureOrientationRelativeToBody)
        .field("autoAssignToParentCompositeProvider",
               &IKProgressProvider::autoAssignToParentCompositeProvider)
        .field("measureUsingEffectors", &IKProgressProvider::measureUsingEffectors)
        .field("measureUsingControlPoints", &IKProgressProvider::measureUsingControlPoints)
        .field("updateType", &IKProgressProvider::updateType)
        .field("measureUsingCrossLine", &IKProgressProvider::measureUsingCrossLine)
        .field("headWeight", &IKProgressProvider::headWeight)
        .field("headPoint", &IKProgressProvider::headPoint)
        .field("ignoredEffectors", &IKProgressProvider::ignoredEffectors);
}

float IKProgressProvider::getProgress() {
    // Lets the end-of-frame loop tick once more even if the provider is inactive, so a caller that
    // keeps asking keeps getting new values.
    progressRequested = true;
    return initialized ? lastProgress : 1;
}

// Until a set-up sets initialized again, tick does nothing and getProgress answers 1.
void IKProgressProvider::reset() {
    initialized = false;
    lastProgress = 1;
}

// Records whose progress is ignored are completed as well; they are left out of the average only.
void IKProgressProvider::autocomplete(float duration) {
    for (const OrientationProgressPtr& record : orientationProgreses)
        record->autocomplete(duration);
}

// Narrows the measured records to the given kinds. The set from before the call is kept in
// allOrientationProgresses, so findOrientationProgress still finds the ones dropped here. A kind
// without a record gets none before the next set-up.
void IKProgressProvider::setTypes(const std::vector<FullBodyBipedEffector>& kinds) {
    types = kinds;
    allOrientationProgresses = orientationProgreses;
    std::erase_if(orientationProgreses, [this](const OrientationProgressPtr& record) {
        const IKBoneOrientation* o = record->orientation.get();
        return !o || !contains(types, o->effectorType);
    });
}

void IKProgressProvider::setMeasureUsingCrossLine(bool b, bool filter) {
    (void)filter;  // kept for callers that pass one; every record takes the flag
    measureUsingCrossLine = b;
    // The records need no new start, because init stores both the distance and the direction.
    for (const OrientationProgressPtr& record : orientationProgreses)
        record->measureUsingCrossLine = b;
    if (IKHeadGuidePoint* head = headPoint.get()) head->setMeasureUsingCrossLine(b);
}

// Goes through the full list, so records dropped by setTypes change too.
void IKProgressProvider::setMeasureUsingEffectors(bool b) {
    for (const OrientationProgressPtr& record : allOrientationProgresses)
        record->measureUsingEffector = b;
}

// Usable before the set-up has run: the search result is returned without being stored.
IKBoneOrientationCache* IKProgressProvider::getOrientationCache() {
    if (IKBoneOrientationCache* cache = orientationCache.get()) return cache;
    return TransformUtils::find<IKBoneOrientationCache>(&transform(), 2, true);
}

// The pointer is borrowed from the shared record and must not be kept across a new set-up, which
// replaces the records. Null means that no record has this kind.
IKProgressProvider::OrientationProgress* IKProgressProvider::findOrientationProgress(
    FullBodyBipedEffector effectorType) const {
    for (const OrientationProgressPtr& record : allOrientationProgresses)
        if (const IKBoneOrientation* o = record->orientation.get(); o && o->effectorType == effectorType)
            return record.get();
    return nullptr;
}

void IKProgressProvider::tick() {
    if (!initialized) return;
    // The follower has to move before the records are read, since those measured relative to the
    // body place their targets through it.
    if (engine::Transform* follower = bodyBoneTransform.get()) {
        const IKBoneOrientation* body = cachedBodyOrientation.get();
        if (const engine::Transform* bone = body ? body->bone.get() : nullptr)
            follower->setPositionAndRotation(bone->position(), bone->rotation());
    }
    float sum = 0;
    int counted = 0;
    for (const OrientationProgressPtr& record : orientationProgreses) {
        if (record->ignoreProgress) continue;
        sum += record->getProgress();
        ++counted;
    }
    // With no record to count, the previous value stays, which also avoids dividing by zero.
    if (counted > 0) lastProgress = sum / float(counted);
    // A weighted mix: with headWeight 0.25, a head at 0.8 and records averaging 0.4, the result is
    // 0.2 + 0.3 = 0.5.
    if (IKHeadGuidePoint* head = headPoint.get())
        lastProgress = head->getProgress() * headWeight + (1 - headWeight) * lastProgress;
}

void IKProgressProvider::awake() {
    lastProgress = 1;
    if (!autoAssignToParentCompositeProvider) return;
    if (auto* composite = TransformUtils::findParent<CompositeProgressProvider>(&transform(), true))
        composite->addProvider(this);
}

void IKProgressProvider::onEnable() {
    lastProgress = 1;
    // Enabled again before an earlier set-up ran: only the newest one makes the records.
    setUpTask_.stop();
    setUpTask_ = startTask(doSetUp());
    // The loop never ends by itself, so the task handle is checked to keep a second enabling from
    // starting another one beside it.
    if (updateType == SmoothFollowTransform::UpdateType::EndOfFrame && !endOfFrameTask_)
        endOfFrameTask_ = startTask(doUpdateEndOfFrame());
}

void IKProgressProvider::update() {
    if (updateType == SmoothFollowTransform::UpdateType::Update) tick();
}

void IKProgressProvider::fixedUpdate() {
    if (updateType == SmoothFollowTransform::UpdateType::FixedUpdate) tick();
}

void IKProgressProvider::lateUpdate() {
    if (updateType == SmoothFollowTransform::UpdateType::LateUpdate) tick();
}

engine::Task IKProgressProvider::doSetUp() {
    orientationCache = TransformUtils::find<IKBoneOrientationCache>(&transform(), kSearchDepth);
    // Forgets the earlier body, so makeRecords cannot reuse one from a cache that is no longer
    // found.
    cachedBodyOrientation = nullptr;
    co_await engine::endOfFrame();
    // Nothing waits between this line and the end of makeRecords, so no tick can run with the flag
    // set and the records half made.
    initialized = true;
    makeRecords();
}

engine::Task IKProgressProvider::doUpdateEndOfFrame() {
    while (true) {
        co_await engine::endOfFrame();
        // Skips the frame only if the provider is inactive and nobody has asked for its progress
        // since the last tick.
        if (!progressRequested && !isActiveAndEnabled()) continue;
        progressRequested = false;
        tick();
    }
}

engine::Transform* IKProgressProvider::bodyFollower() {
    // One follower for the provider's life: set-ups after the first reuse it.
    if (engine::Transform* follower = bodyBoneTransform.get()) return follower;
    // Created as a child of the provider; tick gives it the body bone's world position and
    // rotation.
    bodyBoneTransform = &engine::GameObject::create(kBodyFollowerName, &transform())->transform();
    return bodyBoneTransform.get();
}

// Builds the records from the orientations found under the cache, filtered by types. Without a
// cache both lists end up empty.
void IKProgressProvider::makeRecords() {
    // An empty list is filled from the guide points under the parent and then kept for later
    // set-ups. Duplicates do no harm, as the list is only tested for membership. If it stays
    // empty, every orientation gets a record.
    if (types.empty())
        if (engine::Transform* parent = transform().parent()) {
            std::vector<IKGuidePoint*> guidePoints;
            TransformUtils::findAll<IKGuidePoint>(parent, guidePoints, kSearchDepth);
            for (const IKGuidePoint* gp : guidePoints)
                types.push_back(gp->effectorType);
        }
    IKBoneOrientationCache* cache = orientationCache.get();
    std::vector<IKBoneOrientation*> orientations;
    if (cache) TransformUtils::findAll<IKBoneOrientation>(&cache->transform(), orientations, kSearchDepth);
    for (IKBoneOrientation* o : orientations)
        if (o->effectorType == FullBodyBipedEffector::Body) cachedBodyOrientation = o;
    // The follower must exist before the loop below hands it to each record.
    if (measureOrientationRelativeToBody && cachedBodyOrientation) bodyFollower();

    // A new set of records replaces the last one, so enabling the provider again never stacks them.
    orientationProgreses.clear();
    allOrientationProgresses.clear();
    engine::FullBodyIK* ik = cache ? cache->ik.get() : nullptr;
    for (IKBoneOrientation* o : orientations) {
        if (!types.empty() && !contains(types, o->effectorType)) continue;
        auto record = std::make_shared<OrientationProgress>();
        record->orientation = o;
        // An ignored effector still gets a record, so it can be found and completed.
        record->ignoreProgress = contains(ignoredEffectors, o->effectorType);
        record->measureUsingEffector = measureUsingEffectors;
        record->boneTransform = ik ? ik->solver.getEffector(o->effectorType).bone.get() : nullptr;
        record->measureRelativeToPivot = measureOrientationRelativeToBody;
        record->relativePivotOrientation = cachedBodyOrientation;
        record->relativePivotTransform = bodyBoneTransform;
        record->measureUsingCrossLine = measureUsingCrossLine;
        if (measureUsingControlPoints) {
            // A kind that has no guide point in the map keeps measuring from its bone.
            const auto it = guidePointMap.find(o->effectorType);
            if (const GuidePoint* gp = it != guidePointMap.end() ? it->second.get() : nullptr)
                record->measureUsingTransform = gp->controlPoint;
        }
        // Measuring here makes the pose at set-up the start, not the pose at the first tick. The
        // follower need not be in place yet, because init reads only the body's orientation.
        record->init();
        orientationProgreses.push_back(record);
        // Both lists share the same record, so a change made through one shows in the other.
        allOrientationProgresses.push_back(record);
    }
}

PP_TYPE_IMPL(IKProgressProvider)
