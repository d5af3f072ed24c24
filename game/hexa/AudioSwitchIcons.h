// The on and off icons of the music, sound and vibration switches, as the settings view and the settings
// popup both show them: each pair follows its stored switch, a toggle flips the switch and its icons. The
// music switch flips only its icons: the family does not switch its music.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace Hexa {

struct AudioSwitchIcons {
    const engine::Handle<engine::GameObject>& musicOn;
    const engine::Handle<engine::GameObject>& musicOff;
    const engine::Handle<engine::GameObject>& soundOn;
    const engine::Handle<engine::GameObject>& soundOff;
    const engine::Handle<engine::GameObject>& vibrationOn;
    const engine::Handle<engine::GameObject>& vibrationOff;

    // Every pair as its stored switch stands.
    void show() const;
    void toggleSound() const;
    void toggleHaptic() const;
    void toggleMusic() const;
};

}  // namespace Hexa
