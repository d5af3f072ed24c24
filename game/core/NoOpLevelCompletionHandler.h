// A level with this handler finishes with success without any completion screen (and so without the
// level-completed event, which the screen sends).
#pragma once

#include "game/core/LevelCompletionHandler.h"

class NoOpLevelCompletionHandler : public LevelCompletionHandler {
    PP_TYPE(NoOpLevelCompletionHandler, LevelCompletionHandler)
  public:
    void handleCompletion(Level*) override {}
};
