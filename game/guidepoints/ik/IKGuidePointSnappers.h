// The snappers level content picks per IK guide point: above a height, within or outside a radius, on one
// side of an axis through a boundary, or a minimum distance away from a transform.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/guidepoints/ik/IKGuidePointSnapper.h"
#include "game/util/VectorUtils.h"

// Keeps y at or above 0.
class IKGuidePointYAboveZeroSnapper : public IKGuidePointSnapper {
    PP_TYPE(IKGuidePointYAboveZeroSnapper, IKGuidePointSnapper)
  public:
    engine::Handle<IKGuidePoint> guidePoint;

    static void describe(engine::TypeBuilder<IKGuidePointYAboveZeroSnapper>& t);
    bool snapPosition(engine::Vector3 oldPosition, engine::Vector3 newPosition,
                      engine::Vector3& snappedPosition) override;

  protected:
    void start() override;
};

// Keeps y at or above `y`.
class IKGuidePointYAboveSnapper : public IKGuidePointSnapper {
    PP_TYPE(IKGuidePointYAboveSnapper, IKGuidePointSnapper)
  public:
    engine::Handle<IKGuidePoint> guidePoint;
    float y = 0;

    static void describe(engine::TypeBuilder<IKGuidePointYAboveSnapper>& t);
    bool snapPosition(engine::Vector3 oldPosition, engine::Vector3 newPosition,
                      engine::Vector3& snappedPosition) override;

  protected:
    void start() override;
};

// Keeps the point within `radius` of the centre (a point exactly at the radius passes).
class IKGuidePointSnapperKeepWithinRadius : public IKGuidePointSnapper {
    PP_TYPE(IKGuidePointSnapperKeepWithinRadius, IKGuidePointSnapper)
  public:
    engine::Handle<engine::Transform> center;
    float radius = 0;

    static void describe(engine::TypeBuilder<IKGuidePointSnapperKeepWithinRadius>& t);
    bool snapPosition(engine::Vector3 oldPosition, engine::Vector3 newPosition,
                      engine::Vector3& snappedPosition) override;
};

// Keeps the point at least `radius` from the centre; a point on the centre snaps onto the centre.
class IKGuidePointSnapperKeepOutsideOfRadius : public IKGuidePointSnapper {
    PP_TYPE(IKGuidePointSnapperKeepOutsideOfRadius, IKGuidePointSnapper)
  public:
    engine::Handle<engine::Transform> center;
    float radius = 0;

    static void describe(engine::TypeBuilder<IKGuidePointSnapperKeepOutsideOfRadius>& t);
    bool snapPosition(engine::Vector3 oldPosition, engine::Vector3 newPosition,
                      engine::Vector3& snappedPosition) override;
};

// Keeps the coordinate on `axis` from crossing the boundary's (equality passes).
class IKGuidePointDoNotCrossAxisSnapper : public IKGuidePointSnapper {
    PP_TYPE(IKGuidePointDoNotCrossAxisSnapper, IKGuidePointSnapper)
  public:
    Axis axis = Axis::X;
    engine::Handle<engine::Transform> boundary;
    bool mustBeGreaterThan = true;

    static void describe(engine::TypeBuilder<IKGuidePointDoNotCrossAxisSnapper>& t);
    bool snapPosition(engine::Vector3 oldPosition, engine::Vector3 newPosition,
                      engine::Vector3& snappedPosition) override;
    // The coordinate of p on axis; any other axis value reads 0 and writes nothing.
    float getValue(engine::Vector3 p) const;
    void setValue(engine::Vector3& p, float value) const;
};

// Refuses a step that would end closer than `distance` to a transform.
class IKGuidePointMaintainMinimumDistanceCondition : public IKGuidePointSnapper {
    PP_TYPE(IKGuidePointMaintainMinimumDistanceCondition, IKGuidePointSnapper)
  public:
    engine::Handle<engine::Transform> maintainMinDistanceFromTransform;
    float distance = 0;
    engine::Handle<IKGuidePoint> guidePoint;

    static void describe(engine::TypeBuilder<IKGuidePointMaintainMinimumDistanceCondition>& t);
    bool snapPosition(engine::Vector3 oldPosition, engine::Vector3 newPosition,
                      engine::Vector3& snappedPosition) override;

  protected:
    void start() override;
};
