// The settings popup over the board or the home view: the music, sound and vibration switches as the
// settings view has them, and a home button shown only over a board in play (the scene binds it to the
// quit popup). Its own BackToHome only closes it; the board goes on.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/hexa/AudioSwitchIcons.h"
#include "game/hexa/BasePopup.h"

namespace Hexa {

class PopupSetting : public BasePopup {
    PP_TYPE(PopupSetting, BasePopup)
  public:
    engine::Handle<engine::GameObject> musicOn;
    engine::Handle<engine::GameObject> musicOff;
    engine::Handle<engine::GameObject> soundOn;
    engine::Handle<engine::GameObject> soundOff;
    engine::Handle<engine::GameObject> vibrationOn;
    engine::Handle<engine::GameObject> vibrationOff;
    engine::Handle<engine::RectTransform> homeBtn;
    // The settings view's links, set in the scene and kept; this popup opens none of them.
    std::string androidGameUrl;
    std::string iosGameUrl;
    std::string termUrl;
    std::string privacyUrl;
    std::string contactUrl;

    static void describe(engine::TypeBuilder<PopupSetting>& t);

    // The home button: shown in PLAYING, hidden in HOME, left as it is otherwise (call it before
    // ShowView, which enters SHOW_POPUP); then the switch icons.
    void initView() override;
    void toggleSound() { icons().toggleSound(); }
    void toggleHaptic() { icons().toggleHaptic(); }
    void toggleMusic() { icons().toggleMusic(); }
    void backToHome();

  private:
    AudioSwitchIcons icons() const {
        return {musicOn, musicOff, soundOn, soundOff, vibrationOn, vibrationOff};
    }
};

}  // namespace Hexa
