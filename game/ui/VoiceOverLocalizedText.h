// Remembers the key of the last entry its object's localized text showed (for voice-overs).
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class LocalizedText;
}

class VoiceOverLocalizedText : public engine::Behaviour {
    PP_TYPE(VoiceOverLocalizedText, engine::Behaviour)
  public:
    engine::Handle<engine::LocalizedText> localizeStringEvent;
    std::string lastPlayedKey;

    // Records the key of the entry just resolved when it is a new one; failures are logged.
    void onUpdateString();

  protected:
    void awake() override;
};
