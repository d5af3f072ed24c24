// One control point for several effectors of a character's biped rig, for example both hands holding one
// object. At pose time the control point takes the centre of the effectors' bones and each effector keeps
// its offset from that centre; a drag moves every effector target with the control point (an axis flagged
// by ignoreAxisX/Y/Z keeps each target's own coordinate), and at the end of each frame the control point is
// held within maxEffectorToBoneDistance of every effector's anchor (bone minus offset). It measures nothing:
// its progress is 1 and a completion request only marks it completed.
#pragma once

#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/guidepoints/GuidePoint.h"

class IKMultiGuidePoint : public GuidePoint {
    PP_TYPE(IKMultiGuidePoint, GuidePoint)
  public:
    engine::Handle<engine::FullBodyIK> ik;
    std::vector<engine::FullBodyBipedEffector> effectorTypes;
    // The solver's effectors for effectorTypes, in the same order; built at initialisation.
    std::vector<engine::IKEffector*> effectors;
    // Each effector's bone minus the centre, taken at pose time.
    std::vector<engine::Vector3> offsets;
    float positionWeight = 1;
    float rotationWeight = 0;
    // Off: every effector keeps its own rotation weight when pinned.
    bool setRotationWeight = true;
    float maxEffectorToBoneDistance = 1;
    bool snapToXAxis = false;
    bool snapToZAxis = false;
    bool ignoreAxisX = false;
    bool ignoreAxisY = false;
    bool ignoreAxisZ = false;
    engine::Vector3 originalPosition;
    float boundaryRadius = 0;
    bool snapEffectorOrientationToAnimation = true;

    static void describe(engine::TypeBuilder<IKMultiGuidePoint>& t);

    void initialize() override;
    float getGuidePointSpriteScaleForProgress(float progress) override;
    float getProgress() override { return 1; }
    bool autocomplete(float duration) override;
    engine::Vector3 snapToBounds(engine::Vector3 p) override;
    using GuidePoint::snapToBounds;
    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 touchDelta) override;

    void syncEffectorsWithControlPoint();
    void syncEffectorWithControlPoint(engine::IKEffector& effector, engine::Vector3 offset);
    void syncControlPointWithEffector();
    // Starts the reach task of one effector: at the end of the frame the control point is pulled back
    // within reach of that effector's anchor.
    void snapEffectorToBone(engine::IKEffector& effector, engine::Vector3 offset);

  protected:
    void update() override;
    void fixedUpdate() override;

  private:
    engine::Task doPoseToAnimation();
    engine::Task doSnapEffectorToBone(size_t index, engine::Vector3 offset);
    // The stored offset with the flagged axes following the effector's current target.
    engine::Vector3 offsetKeepingIgnoredAxes(size_t index, bool includeZ) const;
};
