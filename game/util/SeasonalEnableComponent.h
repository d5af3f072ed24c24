// An EnableComponent that acts only while its season lasts.
#pragma once

#include "game/util/EnableComponent.h"
#include "game/util/SeasonalUtils.h"

// Passes the enable event on to the base class only if the season is running at that moment. The
// calendar is not looked at again until the next enable, so a season that starts or ends meanwhile
// changes nothing.
class SeasonalEnableComponent : public EnableComponent {
    PP_TYPE(SeasonalEnableComponent, EnableComponent)
  public:
    SeasonalUtils::Season season = SeasonalUtils::Season::Halloween;

    static void describe(engine::TypeBuilder<SeasonalEnableComponent>& t) {
        t.field("season", &SeasonalEnableComponent::season);
    }

  protected:
    void onEnable() override {
        if (SeasonalUtils::isWithinSeason(season)) EnableComponent::onEnable();
    }
};
