// Looks up the level it belongs to when it is enabled; what cancelOverlappingGuide switches is not settled,
// so nothing further happens.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Level;

class SetCancelOverlapingGuidePoints : public engine::Behaviour {
    PP_TYPE(SetCancelOverlapingGuidePoints, engine::Behaviour)
  public:
    bool cancelOverlappingGuide = true;
    engine::Handle<Level> level;

    static void describe(engine::TypeBuilder<SetCancelOverlapingGuidePoints>& t) {
        t.field("cancelOverlappingGuide", &SetCancelOverlapingGuidePoints::cancelOverlappingGuide);
    }

  protected:
    void onEnable() override;
};
