// Base of the components that build or rearrange content beneath their object when generate() is
// called. Clearing generated children (clearGenerated) does nothing while the game runs.
#pragma once

#include "engine/scene/component.h"
#include "game/util/Generatable.h"

class Generator : public engine::Behaviour, public Generatable {
    PP_TYPE(Generator, engine::Behaviour)
  public:
    // Subclasses clear what they generated before generating again.
    bool clearOnGenerate = false;

    void generate() override = 0;
    virtual void clearGenerated() {}
    // Removing the generated children below `parent` is a level-building step; nothing in the game.
    void clearGenerated(engine::Transform* parent) { (void)parent; }

    static void describe(engine::TypeBuilder<Generator>& t) {
        t.field("clearOnGenerate", &Generator::clearOnGenerate);
    }
};
