// The type information of this module's types whose headers have no source file of their own.
#include "game/services/AttributionAnalyticsHelper.h"
#include "game/services/MetricsAnalyticsHelper.h"
#include "game/services/MusicTrack.h"
#include "game/services/RvRewardListeningButton.h"
#include "game/services/SocialAnalyticsHelper.h"

PP_TYPE_IMPL(MetricsAnalyticsHelper)
PP_TYPE_IMPL(AttributionAnalyticsHelper)
PP_TYPE_IMPL(RvRewardListeningButton)
PP_TYPE_IMPL(MusicTrack)
PP_TYPE_IMPL(SocialAnalyticsHelper)
