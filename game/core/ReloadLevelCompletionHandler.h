// After a success the same level loads again behind a transition: the stored level index is not moved.
#pragma once

#include "game/core/LevelCompletionHandler.h"

class ReloadLevelCompletionHandler : public LevelCompletionHandler {
    PP_TYPE(ReloadLevelCompletionHandler, LevelCompletionHandler)
  public:
    void handleCompletion(Level* level) override;
};
