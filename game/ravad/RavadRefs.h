// The registry of the guide-point sprite template, reached through getInstance() once it has woken.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/PrefRefs.h"

class RavadRefs : public PrefRefs {
    PP_TYPE(RavadRefs, PrefRefs)
  public:
    static void describe(engine::TypeBuilder<RavadRefs>& t) {
        t.field("guidePointSprite", &RavadRefs::guidePointSprite);
    }

    engine::AssetRef<engine::GameObject> guidePointSprite;

    // The registry that woke last; none before.
    static RavadRefs* getInstance() { return instance_.get(); }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<RavadRefs> instance_;
};
