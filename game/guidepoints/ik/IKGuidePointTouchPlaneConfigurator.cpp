/*
 * Lines guide points up between two recorded poses by looking up each one's effector marker in a
 * source and a target cache. Generating first records a source pose if none is set, while
 * extending needs both caches to exist and otherwise does nothing. A guide point whose effector
 * lacks a marker in either pose is left alone.
 */
#include "game/guidepoints/ik/IKGuidePointTouchPlaneConfigurator.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/IKUtils.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/util/TransformUtils.h"

using engine::Vector3;

namespace {

// Markers closer together than this give no direction to turn towards.
constexpr float kMinDirection = 0.00001f;

}  // namespace

void IKGuidePointTouchPlaneConfigurator::describe(
    engine::TypeBuilder<IKGuidePointTouchPlaneConfigurator>& t) {
    t.field("sourcePose", &IKGuidePointTouchPlaneConfigurator::sourcePose)
        .field("targetPose", &IKGuidePointTouchPlaneConfigurator::targetPose)
        .field("angleOffset", &IKGuidePointTouchPlaneConfigurator::angleOffset)
        .operation("generate", &IKGuidePointTouchPlaneConfigurator::generate)
        .operation("extendOrientations",
                   [](IKGuidePointTouchPlaneConfigurator& c, const engine::OperationArg& a) {
                       // An argument that is not a number is ignored; reading a float from a JSON
                       // string would throw.
                       if (a.is_number()) c.extendOrientations(a.get<float>());
                   });
}

void IKGuidePointTouchPlaneConfigurator::generateForRagdollGuidePoints() {
    // A source pose that is already set is kept, so repeated runs measure from the first recording
    // even if the rig has moved since. Clear sourcePose to record again.
    if (sourcePose.get()) return;
    IKBoneOrientationCache* target = targetPose.get();
    engine::GameObject* holder = engine::GameObject::create(kSourceCacheName, &transform());
    holder->transform().setLocalPosition(Vector3::zero());
    holder->transform().setLocalRotation(engine::Quaternion::identity());
    auto* cache = holder->addComponent<IKBoneOrientationCache>();
    // The source cache shares the target cache's rig, so both poses have the same effectors, and
    // it needs the rig before generate records from it.
    cache->ik = target ? target->ik : engine::Handle<engine::FullBodyIK>();
    sourcePose = cache;
    cache->generate();
}

void IKGuidePointTouchPlaneConfigurator::generate() {
    // Has to come before sourcePose is read, because it may be what fills it.
    generateForRagdollGuidePoints();
    IKBoneOrientationCache* source = sourcePose.get();
    IKBoneOrientationCache* target = targetPose.get();
    if (!source || !target) return;
    std::vector<IKGuidePoint*> points;
    TransformUtils::findAll<IKGuidePoint>(&transform(), points, kGenerateDepth, true);
    for (IKGuidePoint* point : points) {
        const IKBoneOrientation* s = source->getCachedOrientation(point->effectorType);
        const IKBoneOrientation* t = target->getCachedOrientation(point->effectorType);
        if (!s || !t) continue;
        const Vector3 from = s->transform().position();
        const Vector3 line = t->transform().position() - from;
        const float length = line.magnitude();
        const Vector3 direction = length > kMinDirection ? line / length : Vector3::zero();
        // The offset is the right-hand factor, so it acts first: -90 about y turns the right axis
        // onto forward, which lookRotation then aims along the line. For markers at (1, 0, 0) and
        // (1, 0, 4) the right axis ends up along +z.
        point->transform().setPositionAndRotation(
            from, engine::Quaternion::lookRotation(direction) * engine::Quaternion::euler(angleOffset));
        // Follows the rotation above, which would overwrite a turn made earlier.
        IKUtils::orientGuidePointToCamera(point);
        if (engine::Transform* control = point->controlPoint.get())
            control->setLocalPosition(Vector3::zero());
    }
}

void IKGuidePointTouchPlaneConfigurator::extendOrientations(float multiplier) {
    IKBoneOrientationCache* source = sourcePose.get();
    IKBoneOrientationCache* target = targetPose.get();
    if (!source || !target) return;
    std::vector<IKGuidePoint*> points;
    TransformUtils::findAll<IKGuidePoint>(&transform(), points, kExtendDepth);
    for (IKGuidePoint* point : points) {
        const IKBoneOrientation* s = source->getCachedOrientation(point->effectorType);
        IKBoneOrientation* t = target->getCachedOrientation(point->effectorType);
        if (!s || !t) continue;
        const Vector3 from = s->transform().position();
        // A source at x 1 and a target at x 3 with multiplier 2 give x 5. Calls compound, as each
        // starts from the moved marker. A positive multiplier keeps the line's direction, so
        // rotations already generated still fit.
        t->transform().setPosition(from + (t->transform().position() - from) * multiplier);
    }
}

PP_TYPE_IMPL(IKGuidePointTouchPlaneConfigurator)
