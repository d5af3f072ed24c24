// The row of progression circles of a progress panel and its title: circles are added from a template
// and turn green one by one.
#pragma once

#include <string>

#include "engine/content/asset_ref.h"
#include "engine/localization/localized_string.h"
#include "engine/localization/localized_text.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/ui/ProgressionCircle.h"

class ProgressionPanel : public engine::Behaviour {
    PP_TYPE(ProgressionPanel, engine::Behaviour)
  public:
    engine::AssetRef<engine::GameObject> progressionCirclePrefab;
    engine::Handle<engine::GameObject> circleContainer;
    engine::Handle<engine::Text> unlockedText;
    engine::Handle<engine::GameObject> greenLine;
    bool vibrateOnGreenCircle = false;
    engine::Handle<engine::LocalizedText> unlockedLocalizedString;

    static void describe(engine::TypeBuilder<ProgressionPanel>& t);

    // A circle from the template under the container; null without a template or a container.
    ProgressionCircle* addCircle();
    void addCircles(int count);
    // The first circle that is not green turns green, animated; vibrates when set, even when every
    // circle was green already.
    void makeNextCircleGreen();
    // The label shows `fallback`, or the localized string when one is given and the panel can bind it.
    void setTitle(const engine::LocalizedString& localizedString, const std::string& fallback);
    void hideGreenLine();
};
