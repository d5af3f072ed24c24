// Keeps a boolean under `persistedKey` across runs and shows it by activating onTrue or onFalse (the
// other object is left as it is, never deactivated here). When it is enabled a task reads the flag
// (after the end of the frame with waitForEndOfFrame) and activates the matching object; with
// flipWhenEnabled a flag still at its default is then flipped and stored without being shown, so the
// default object shows the first time and the other one on every later enabling.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class PersistedFlagGameObjectSelector : public engine::Behaviour {
    PP_TYPE(PersistedFlagGameObjectSelector, engine::Behaviour)
  public:
    std::string persistedKey;
    bool defaultValue = false;
    engine::Handle<engine::GameObject> onTrue;
    engine::Handle<engine::GameObject> onFalse;
    bool flipWhenEnabled = false;
    bool waitForEndOfFrame = false;
    bool currentValue = false;

    // Flips, stores and saves; shows the new value only when asked.
    void toggle(bool shouldTriggerNotification);
    // Stores, saves and shows `b` when it differs from currentValue.
    void setValue(bool b);

    static void describe(engine::TypeBuilder<PersistedFlagGameObjectSelector>& t);

  protected:
    void onEnable() override;

  private:
    engine::Task doSelect();
    void store(bool value);
    void announce();
};
