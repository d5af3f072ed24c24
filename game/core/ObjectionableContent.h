// Marks a level definition whose content the level list may take out of the sequence (only when the game
// manager asks to hide objectionable content, which it never does).
#pragma once

#include "engine/scene/component.h"

class ObjectionableContent : public engine::Behaviour {
    PP_TYPE(ObjectionableContent, engine::Behaviour)
  public:
    bool mild = false;
    bool wip = false;

    static void describe(engine::TypeBuilder<ObjectionableContent>& t) {
        t.field("mild", &ObjectionableContent::mild).field("wip", &ObjectionableContent::wip);
    }
};
