// Enables `head` or `tails` by a fair coin toss when it is enabled; the other keeps its state.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/RandomUtils.h"

class TossACoin : public engine::Behaviour {
    PP_TYPE(TossACoin, engine::Behaviour)
  public:
    engine::Handle<engine::Behaviour> head;
    engine::Handle<engine::Behaviour> tails;

    static void describe(engine::TypeBuilder<TossACoin>& t) {
        t.field("head", &TossACoin::head).field("tails", &TossACoin::tails);
    }

  protected:
    void onEnable() override { (RandomUtils::coinToss() ? head : tails)->setEnabled(true); }
};
