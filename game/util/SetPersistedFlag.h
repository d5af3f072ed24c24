// Sets a selector's persisted flag to `value` when it is enabled.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/PersistedFlagGameObjectSelector.h"

// Writes the flag once per enabling, through the selector; disabling does not put the earlier
// value back.
class SetPersistedFlag : public engine::Behaviour {
    PP_TYPE(SetPersistedFlag, engine::Behaviour)
  public:
    engine::Handle<PersistedFlagGameObjectSelector> selector;
    bool value = false;

    static void describe(engine::TypeBuilder<SetPersistedFlag>& t) {
        t.field("selector", &SetPersistedFlag::selector).field("value", &SetPersistedFlag::value);
    }

  protected:
    // The handle is used without a test, so selector has to be set before the component is
    // enabled.
    void onEnable() override { selector->setValue(value); }
};
