// Keeps a boolean under `persistedKey` across runs and announces it through onTrue / onFalse: when it is
// enabled (reading the store, default `defaultValue`), and after each change made by toggle or setValue.
// With flipWhenEnabled, an enabling that finds the default flips it once (announcing both values).
#pragma once

#include <string>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

class PersistedFlagTrigger : public engine::Behaviour {
    PP_TYPE(PersistedFlagTrigger, engine::Behaviour)
  public:
    std::string persistedKey;
    bool defaultValue = false;
    engine::PersistentEvent<> onTrue;
    engine::PersistentEvent<> onFalse;
    bool currentValue = false;
    bool flipWhenEnabled = false;

    // Flips, stores, saves and announces.
    void toggle();
    // The same with `b`, when it differs from currentValue.
    void setValue(bool b);

    static void describe(engine::TypeBuilder<PersistedFlagTrigger>& t);

  protected:
    void onEnable() override;

  private:
    void store(bool value);
    void announce();
};
