// The holder of one rig's target pose: one IKBoneOrientation marker per effector below it (down to two
// levels, inactive ones too) and a "Head" object with the head bone's pose. generate() creates what is
// missing and saves the bones' current poses into the markers. Markers removed by clear() stay listed in
// previouslyDestroyed until the end of the frame so that a generate() in the same frame makes new ones.
#pragma once

#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/guidepoints/ik/IKBoneOrientation.h"
#include "game/util/Generator.h"

class IKBoneOrientationCache : public Generator {
    PP_TYPE(IKBoneOrientationCache, Generator)
  public:
    static constexpr int kMarkerDepth = 2;
    static constexpr int kActiveMarkerDepth = 5;
    static constexpr const char* kHeadName = "Head";

    engine::Handle<engine::FullBodyIK> ik;
    // Filled from the markers below when empty.
    std::vector<engine::Handle<IKBoneOrientation>> orientations;
    engine::Handle<engine::Transform> headOrientation;
    std::vector<engine::Handle<IKBoneOrientation>> previouslyDestroyed;

    static void describe(engine::TypeBuilder<IKBoneOrientationCache>& t);
    static const char* effectorName(engine::FullBodyBipedEffector type);

    void generate() override;
    void clear();
    // The first marker of `type` in the list (made under the cache when there is none), pointed at the
    // cache's IK and given its bone's current pose.
    IKBoneOrientation* createType(engine::FullBodyBipedEffector type);
    // The last marker of `type` in the list; none when there is none.
    IKBoneOrientation* getCachedOrientation(engine::FullBodyBipedEffector type);
    engine::FullBodyIK* getIK() const { return ik.get(); }

    void saveBoneOrientations();
    void saveEffectorOrientations();
    void assignToEffectors();
    void assignToBones();
    void assignBonesToAnimator();
    bool isPositionChanged(float variance);

  private:
    void refillWhenEmpty();
};
