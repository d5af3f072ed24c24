// Editor helpers kept in balance levels: a weight spawner of one plate with its weight kinds, and the undo
// hint. Neither generates anything in the game.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/WeightConfigurator.h"

namespace BalanceScale {

class WeightSpawner : public engine::Behaviour {
    PP_TYPE_NAMED(WeightSpawner, engine::Behaviour, "BalanceScale.WeightSpawner")
  public:
    engine::Handle<WeightConfigurator> configurator;
    engine::Handle<ScalePlate> plate;

    static void describe(engine::TypeBuilder<WeightSpawner>& t) {
        t.field("configurator", &WeightSpawner::configurator).field("plate", &WeightSpawner::plate);
    }

    void generate() {}
};

}  // namespace BalanceScale

namespace Hint {

class UndoHint : public engine::Behaviour {
    PP_TYPE_NAMED(UndoHint, engine::Behaviour, "Hint.UndoHint")
  public:
    static void describe(engine::TypeBuilder<UndoHint>&) {}

    void generate() {}
};

}  // namespace Hint
