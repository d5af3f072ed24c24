// The button that opens the language screen; its flag shows the selected language.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}

class LanguageIconButton : public engine::Behaviour {
    PP_TYPE(LanguageIconButton, engine::Behaviour)
  public:
    using Template = engine::AssetRef<engine::GameObject>;

    Template languageUiPrefab;  // carries a LanguageUI
    engine::Handle<engine::Image> flagImage;

    static void describe(engine::TypeBuilder<LanguageIconButton>& t);

    void handleClick();

  protected:
    void start() override;
};
