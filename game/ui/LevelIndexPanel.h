// Shows "Level <n>" for the current level's display number when it starts ("Bonus" for a bonus level, which
// shares its number with the level after it); hidden for numbers of 0 and below. A localized label gets the
// number as its one argument.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"

class LevelIndexPanel : public engine::Behaviour {
    PP_TYPE(LevelIndexPanel, engine::Behaviour)
  public:
    engine::Handle<engine::Text> text;

    static void describe(engine::TypeBuilder<LevelIndexPanel>& t) { t.field("text", &LevelIndexPanel::text); }

    void setText(const std::string& t);
    void clearText() { setText(""); }

  protected:
    void start() override;
};
