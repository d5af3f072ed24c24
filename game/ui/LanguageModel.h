// One language the player can choose: the culture code of an available locale and its flag picture.
#pragma once

#include <memory>
#include <string>

#include "engine/content/data_asset.h"
#include "engine/localization/localized_string.h"
#include "engine/render/texture.h"

namespace engine {
struct Locale;
}

class LanguageModel : public engine::DataAsset {
    PP_TYPE(LanguageModel, engine::DataAsset)
  public:
    std::string locale;  // compared with each available locale's formatter text
    std::string displayName;
    engine::LocalizedString localizedDisplayName;
    std::shared_ptr<engine::Sprite> image;  // the flag

    static void describe(engine::TypeBuilder<LanguageModel>& t);

    // The available locale this language names, or none (with "Unrecognized locale: <name>" logged).
    const engine::Locale* findLocale() const;
    // Whether its locale is the selected one; false when it names no available locale.
    bool isLocaleSelected() const;
};
