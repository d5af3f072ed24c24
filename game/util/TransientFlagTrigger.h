// PersistedFlagTrigger's behaviour with a flag that lives only for the run: every TransientFlagTrigger
// with the same key shares one entry of a process-wide table. Nothing is written to the stored settings.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

class TransientFlagTrigger : public engine::Behaviour {
    PP_TYPE(TransientFlagTrigger, engine::Behaviour)
  public:
    std::string transientKey;
    bool defaultValue = false;
    engine::PersistentEvent<> onTrue;
    engine::PersistentEvent<> onFalse;
    bool currentValue = false;

    static bool getBool(std::string_view key, bool defaultValue);
    static void setBool(std::string_view key, bool value);

    void toggle();
    void setValue(bool b);

    static void describe(engine::TypeBuilder<TransientFlagTrigger>& t);

  protected:
    void onEnable() override;

  private:
    static std::map<std::string, bool, std::less<>>& flags();
    void store(bool value);
    void announce();
};
