// A level's own level-complete screen: a level that carries this component is won into its template
// instead of the registry's common one (a level that pays through a multiplier dial, say). Without a
// template, or on levels without the component, the common screen is shown.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class LevelCompleteScreenChoice : public engine::Behaviour {
    PP_TYPE(LevelCompleteScreenChoice, engine::Behaviour)
  public:
    engine::AssetRef<engine::GameObject> levelCompleteUi;  // UIComplete

    static void describe(engine::TypeBuilder<LevelCompleteScreenChoice>& t) {
        t.field("levelCompleteUi", &LevelCompleteScreenChoice::levelCompleteUi);
    }
};
