// The holder of a pose's target orientations: generate() gathers the IKBoneOrientation components below it
// (inactive ones too), keeping the head's apart.
#pragma once

#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/scene/handle.h"
#include "game/guidepoints/ik/IKBoneOrientation.h"
#include "game/util/Generator.h"

class IKBoneOrientationCache : public Generator {
    PP_TYPE(IKBoneOrientationCache, Generator)
  public:
    engine::Handle<engine::FullBodyIK> ik;
    std::vector<engine::Handle<IKBoneOrientation>> orientations;
    // The orientation whose bone is the head of the IK's references.
    engine::Handle<IKBoneOrientation> headOrientation;
    bool previouslyDestroyed = false;

    static void describe(engine::TypeBuilder<IKBoneOrientationCache>& t);

    void generate() override;
};
