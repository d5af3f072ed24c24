// Enables a component when the game starts in one language; it never disables it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class EnableForLocale : public engine::Behaviour {
    PP_TYPE(EnableForLocale, engine::Behaviour)
  public:
    std::string locale;  // culture code
    engine::Handle<engine::Behaviour> component;

    static void describe(engine::TypeBuilder<EnableForLocale>& t) {
        t.field("locale", &EnableForLocale::locale).field("component", &EnableForLocale::component);
    }

  protected:
    void start() override;
};
