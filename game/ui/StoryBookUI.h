// The story book in front of a story level: when the book's automatic page flip ends, the level starts
// (the game manager hides this screen and shows play). A second end-of-flip signal does nothing.
#pragma once

#include "game/ui/UIManager.h"

class StoryBookUI : public UIManager {
    PP_TYPE(StoryBookUI, UIManager)
  public:
    static void describe(engine::TypeBuilder<StoryBookUI>& t) {
        t.operation("onAutoFlipEnded", &StoryBookUI::onAutoFlipEnded);
    }

    // Bound to the book's end-of-flip event.
    void onAutoFlipEnded() { handleStartLevel(); }

  protected:
    void start() override {}
};
