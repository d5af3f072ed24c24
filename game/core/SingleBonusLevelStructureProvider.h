// A single bonus level: each level instance made from it opens with the bonus-level intro screen.
#pragma once

#include "game/core/SingleLevelStructureProvider.h"

class SingleBonusLevelStructureProvider : public SingleLevelStructureProvider {
    PP_TYPE(SingleBonusLevelStructureProvider, SingleLevelStructureProvider)
  public:
    void handleLevelInstanceCreated(Level* level) override { showBonusIntro(level); }

    // Instantiates PrefabRefs' bonusLevelIntroUi under the level; nothing without the template.
    static void showBonusIntro(Level* level);
};
