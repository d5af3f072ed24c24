// The bar of story progress: a slider with one milestone item per story step; data for the templates.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine {
class HorizontalLayoutGroup;
class Slider;
}  // namespace engine

class StoryMilestoneBar : public engine::Behaviour {
    PP_TYPE(StoryMilestoneBar, engine::Behaviour)
  public:
    engine::Handle<engine::Slider> slider;
    engine::AssetRef<engine::GameObject> itemPrefab;  // root carries a StoryMilestoneItem
    engine::Handle<engine::HorizontalLayoutGroup> itemContainer;
    int itemCount = 0;

    static void describe(engine::TypeBuilder<StoryMilestoneBar>& t);
};
