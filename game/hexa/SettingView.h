// The hexagon family's settings screen: the music, sound and vibration switches with their on and off
// icons, the store, contact, terms and privacy links (opened through the platform's URL opener, which
// only logs and records them) and quitting the game. The music switch flips only its icons.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "game/hexa/AudioSwitchIcons.h"
#include "game/hexa/BaseView.h"

namespace Hexa {

class SettingView : public BaseView {
    PP_TYPE(SettingView, BaseView)
  public:
    engine::Handle<engine::GameObject> musicOn;
    engine::Handle<engine::GameObject> musicOff;
    engine::Handle<engine::GameObject> soundOn;
    engine::Handle<engine::GameObject> soundOff;
    engine::Handle<engine::GameObject> vibrationOn;
    engine::Handle<engine::GameObject> vibrationOff;
    std::string androidGameUrl;
    std::string iosGameUrl;
    std::string termUrl;
    std::string privacyUrl;
    std::string contactUrl;

    static void describe(engine::TypeBuilder<SettingView>& t);

    void initView() override;
    void showView() override;
    using BaseView::showView;
    void hideView() override;
    void toggleSound();
    void toggleHaptic();
    void toggleMusic();
    void contactUs();
    void rate();
    void term();
    void policy();
    void quitGame();

    AudioSwitchIcons icons() const {
        return {musicOn, musicOff, soundOn, soundOff, vibrationOn, vibrationOff};
    }
};

}  // namespace Hexa
