// The hexagon family's home screen: the level number, the lucky-wheel progress (out of 5) and the play
// button. Play starts a board only while lives remain; onGameStarted then lets the scene switch to the
// game view. The other buttons only click: the scene opens their screens.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hexa/BaseView.h"

namespace Hexa {

class HomeView : public BaseView {
    PP_TYPE(HomeView, BaseView)
  public:
    engine::Handle<engine::Text> currentLevelTxt;
    engine::Handle<engine::Text> spinProgressTxt;
    engine::Handle<engine::Image> spinProgressBar;
    // Raised when Play has started a board (the game state is READY).
    engine::PersistentEvent<> onGameStarted;

    static void describe(engine::TypeBuilder<HomeView>& t);

    void initView() override;
    void playGame();
    void showSetting();
    void showQuest();
    void showDaily();
    void showLuckyWheel();
};

}  // namespace Hexa
