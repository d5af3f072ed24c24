// The type information of this module's types whose headers have no source file of their own.
#include "game/kit/DeveloperBuildOnly.h"
#include "game/kit/ShowInterstitialAd.h"

PP_TYPE_IMPL(DeveloperBuildOnly)
PP_TYPE_IMPL(ShowInterstitialAd)
