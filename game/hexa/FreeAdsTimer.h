// The hexagon player's free ad plays: a count up to a maximum (10 unless the scene sets another), one
// regained per recovery period of wall-clock time, also while the game is closed, kept in the stored
// settings ("MaxFreeAds", "FreeAdsNumber", "FreeAdsRecoveryTime") and reported through two events. It
// counts like the lives (RegeneratingCounter.h) without an infinite state; the scene decides what a free ad
// buys. Saves are requests to the store's writer (HexaStore.h). Stored numbers out of range are clamped,
// with one warning each: the maximum to at least 0, the count to 0..maximum.
#pragma once

#include <string>

#include "game/hexa/RegeneratingCounter.h"

namespace Hexa {

class FreeAdsTimer : public RegeneratingCounter {
    PP_TYPE(FreeAdsTimer, RegeneratingCounter)
  public:
    static constexpr const char* MAX_FREE_ADS_SAVEKEY = "MaxFreeAds";
    static constexpr const char* FREE_ADS_SAVEKEY = "FreeAdsNumber";
    static constexpr const char* RECOVERY_TIME_SAVEKEY = "FreeAdsRecoveryTime";

    int maxFreeAds = 0;
    int defaultFreeAds = 10;
    int freeAdsNumber = 0;

    FreeAdsTimer()
        : RegeneratingCounter({"FreeAdsTimer", MAX_FREE_ADS_SAVEKEY, FREE_ADS_SAVEKEY, RECOVERY_TIME_SAVEKEY},
                              freeAdsNumber, maxFreeAds) {}

    static void describe(engine::TypeBuilder<FreeAdsTimer>& t);

    std::string livesText() const { return std::to_string(freeAdsNumber); }

    void retrievePrefs() override;
};

}  // namespace Hexa
