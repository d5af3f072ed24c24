// On a level definition with ObjectionableContent: the level list moves the level this many places later
// instead of taking it out (only when objectionable content is hidden, which it never is).
#pragma once

#include "engine/scene/component.h"

class MoveLevelWhenSztuczka : public engine::Behaviour {
    PP_TYPE(MoveLevelWhenSztuczka, engine::Behaviour)
  public:
    int moveLevelCount = 0;

    static void describe(engine::TypeBuilder<MoveLevelWhenSztuczka>& t) {
        t.field("moveLevelCount", &MoveLevelWhenSztuczka::moveLevelCount);
    }
};
