// Sets the engine's multi-touch switch while enabled, putting the old value back when disabled if
// restoreOnDisable is set.
#pragma once

#include "engine/scene/component.h"

class SetMultiTouchEnabled : public engine::Behaviour {
    PP_TYPE(SetMultiTouchEnabled, engine::Behaviour)
  public:
    bool restoreOnDisable = true;
    bool multiTouchEnabled = true;
    bool originalValue = false;

    static void describe(engine::TypeBuilder<SetMultiTouchEnabled>& t) {
        t.field("restoreOnDisable", &SetMultiTouchEnabled::restoreOnDisable)
            .field("multiTouchEnabled", &SetMultiTouchEnabled::multiTouchEnabled);
    }

  protected:
    void onEnable() override;
    void onDisable() override;
};
