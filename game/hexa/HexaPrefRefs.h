// The hexagon family's template registry, one in the family's level, reached through Instance() (or
// getInstance()) once it has woken: the template of the marching character the level copies for every
// cleared cell.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/PrefRefs.h"

namespace Hexa {

class HexaPrefRefs : public PrefRefs {
    PP_TYPE_NAMED(HexaPrefRefs, PrefRefs, "Hexa.HexaPrefRefs")
  public:
    static HexaPrefRefs* Instance() { return instance_.get(); }
    static HexaPrefRefs* getInstance() { return Instance(); }

    engine::Handle<engine::GameObject> character;

    static void describe(engine::TypeBuilder<HexaPrefRefs>& t) {
        t.field("character", &HexaPrefRefs::character);
    }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<HexaPrefRefs> instance_;
};

}  // namespace Hexa
