// The title and description of a level definition, as localized string holders; no behaviour.
#pragma once

#include "engine/scene/component.h"
#include "game/ui/LocalizedTitle.h"

class LevelDefinitionTitle : public engine::Behaviour {
    PP_TYPE(LevelDefinitionTitle, engine::Behaviour)
  public:
    LocalizedTitle title;
    LocalizedTitle description;

    static void describe(engine::TypeBuilder<LevelDefinitionTitle>& t) {
        t.field("title", &LevelDefinitionTitle::title)
            .field("description", &LevelDefinitionTitle::description);
    }
};
