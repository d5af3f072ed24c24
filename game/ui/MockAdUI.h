// The stand-in for a full-screen ad that the mock ad adapter shows: its title ("Ad: Rv") followed by a
// number counting the mock ads of the run from 0. Opening it and closing it each put a 20 s ad lock on the
// ad manager.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/ui/UIManager.h"

class MockAdUI : public UIManager {
    PP_TYPE(MockAdUI, UIManager)
  public:
    // Numbers the mock ads of a run.
    static inline int counter = 0;

    // Life of the locks this screen adds.
    float delayBetweenAds = 20;
    engine::Handle<engine::TextGraphic> text;
    // Set by the creator.
    std::string title;

    static void describe(engine::TypeBuilder<MockAdUI>& t) {
        t.field("delayBetweenAds", &MockAdUI::delayBetweenAds)
            .field("text", &MockAdUI::text)
            .operation("handleClose", &MockAdUI::handleClose);
    }

    // Bound to the close button: adds a lock, then hides and destroys the screen.
    void handleClose();

  protected:
    void awake() override;
    void start() override;

  private:
    void addLock();
};
