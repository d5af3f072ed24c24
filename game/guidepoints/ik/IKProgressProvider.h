// How close a character's pose is to a target pose: one record per IK effector of the pose held by an
// IKBoneOrientationCache, each reporting the part of its way still to go (1 at the start, 0 on target),
// and their mean as the provider's progress, optionally blended with a head guide point.
//
// The records are made by a set-up task at the end of the frame in which the provider is enabled (made
// afresh each time it is enabled); until then the provider reports 1. It recomputes at its updateType's
// moment; at the end of the frame (the default) only while it is active and enabled or someone asked for
// its progress since the last recomputation. getProgress() never computes: it answers the last result.
// It can also move the character into the target pose (autocomplete), which the records then report as
// reached. This provider does not register with its level.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/ik/IKBoneOrientation.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"
#include "game/util/SmoothFollowTransform.h"

class IKGuidePoint;
class IKHeadGuidePoint;

class IKProgressProvider : public ProgressProvider {
    PP_TYPE(IKProgressProvider, ProgressProvider)
  public:
    // The smallest starting distance a record divides by.
    static constexpr float kMinStartDistance = 0.1f;
    // Below this starting distance a record has no starting direction.
    static constexpr float kMinDirectionLength = 0.00001f;
    // How deep the set-up looks below the provider's parent and the cache.
    static constexpr int kSearchDepth = 5;
    static constexpr const char* kBodyFollowerName = "Body Bone Followed";

    // How far one effector's bone still is from its target orientation. Records are shared (the provider's
    // lists and the guide points hold them): make them with std::make_shared.
    class OrientationProgress : public std::enable_shared_from_this<OrientationProgress> {
      public:
        engine::Handle<IKBoneOrientation> orientation;
        engine::Handle<engine::Transform> boneTransform;
        engine::Vector3 originalPositionNormal;
        float originalPositionDistance = 0;
        bool ignoreProgress = false;
        // Set by a guide point that keeps itself oriented to the camera: the target is then measured where
        // it meets that guide point's touch plane.
        engine::Handle<IKGuidePoint> guidePoint;
        engine::Vector3 localPositionDeltaToRelativePivotOrientation;
        bool measureRelativeToPivot = false;
        engine::Handle<engine::Transform> relativePivotTransform;
        engine::Handle<IKBoneOrientation> relativePivotOrientation;
        bool measureUsingEffector = false;
        float lastProgressDistanceToTarget = 0;
        bool autocompleted = false;
        bool autocompleting = false;
        bool measureUsingCrossLine = false;
        // A control point measured from instead of the bone.
        engine::Handle<engine::Transform> measureUsingTransform;
        bool initialized = false;
        float lastProgress = 1;

        // The distance (along the starting direction with measureUsingCrossLine) to the target over the
        // starting distance, within 0..1; relative to the body, the distance to where the target stands
        // relative to the body now, not clamped. 0 once an autocompletion has finished. A record without
        // a point to measure from answers its last result.
        float getProgress();
        engine::Vector3 getTargetPosition() const;
        engine::Vector3 getTargetNormal() const { return originalPositionNormal; }
        // Fresh again: the next reading takes the starting direction and distance from the current pose.
        void reset();
        // Takes the starting direction and distance.
        void init();

        // Moves the effector's target onto the orientation (position and rotation) linearly over
        // `duration` seconds; the record reports 0 once that time has passed.
        void autocomplete(float duration);
        // The same moving a control point instead (its position and/or rotation).
        void autocomplete(float duration, engine::Transform* controlPoint, bool position, bool rotation);
        void autocompleteRotation(float duration, engine::Transform* controlPoint);

      private:
        bool relativeToPivot() const;
        // The point measured from: the effector's target, the control point or the bone.
        const engine::Transform* measuredTransform() const;
        bool measuredPoint(engine::Vector3& out) const;
        void markAutocompletedAfter(float duration);
    };
    using OrientationProgressPtr = std::shared_ptr<OrientationProgress>;

    engine::Handle<IKBoneOrientationCache> orientationCache;
    // The effectors measured; when empty, those of the guide points beside the provider.
    std::vector<engine::FullBodyBipedEffector> types;
    // The records that count, and every record (those filtered out by setTypes too).
    std::vector<OrientationProgressPtr> orientationProgreses;
    std::vector<OrientationProgressPtr> allOrientationProgresses;
    float lastProgress = 1;
    bool measureOrientationRelativeToBody = false;
    // Follows the body bone's pose, for measuring relative to the body.
    engine::Handle<engine::Transform> bodyBoneTransform;
    engine::Handle<IKBoneOrientation> cachedBodyOrientation;
    bool autoAssignToParentCompositeProvider = false;
    bool measureUsingEffectors = false;
    bool measureUsingControlPoints = false;
    bool initialized = false;
    SmoothFollowTransform::UpdateType updateType = SmoothFollowTransform::UpdateType::EndOfFrame;
    bool progressRequested = false;
    bool measureUsingCrossLine = false;
    float headWeight = 0.25f;
    // Control points by effector, measured from with measureUsingControlPoints.
    std::map<engine::FullBodyBipedEffector, engine::Handle<GuidePoint>> guidePointMap;
    engine::Handle<IKHeadGuidePoint> headPoint;
    // Effectors whose records exist but do not count.
    std::vector<engine::FullBodyBipedEffector> ignoredEffectors;

    static void describe(engine::TypeBuilder<IKProgressProvider>& t);

    // The last result once set up, else 1; notes that progress was asked for.
    float getProgress() override;
    // Reports 1 and stops recomputing until enabled again.
    void reset() override;
    void autocomplete(float duration);
    // Keeps counting only the records of these effectors (the others stay in allOrientationProgresses).
    void setTypes(const std::vector<engine::FullBodyBipedEffector>& kinds);
    void setMeasureUsingCrossLine(bool b, bool filter);
    void setMeasureUsingEffectors(bool b);
    IKBoneOrientationCache* getOrientationCache();
    OrientationProgress* findOrientationProgress(engine::FullBodyBipedEffector effectorType) const;

    // Recomputes now (what the update moment does).
    void tick();

  protected:
    void awake() override;
    // Does not register with the level.
    void start() override {}
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    engine::Task doSetUp();
    engine::Task doUpdateEndOfFrame();
    void makeRecords();
    engine::Transform* bodyFollower();

    engine::TaskHandle setUpTask_;
    engine::TaskHandle endOfFrameTask_;
};
