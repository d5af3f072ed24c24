// The season calendar, in UTC of the current year.
#pragma once

#include "engine/scene/field_codec.h"
#include "engine/time/clock.h"

class SeasonalUtils {
  public:
    enum class Season { Halloween = 0, Regular = 1 };

    // Regular: always. Halloween: from 21 October 00:00 to 1 November 00:00, both included.
    static bool isWithinSeason(Season season);
    // Halloween: 21 October (29 October at its climax) 00:00; any other season: now.
    static engine::Clock::TimePoint getSeasonStartDate(Season season, bool climax);
    // Halloween: 1 November 00:00; any other season: now.
    static engine::Clock::TimePoint getSeasonEndDate(Season season, bool climax);
};

PP_ENUM(SeasonalUtils::Season, {SeasonalUtils::Season::Halloween, "Halloween"},
        {SeasonalUtils::Season::Regular, "Regular"})
