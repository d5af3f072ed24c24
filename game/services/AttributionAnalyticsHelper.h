// A forwarder for an analytics service the game does not report to yet: it sends nothing.
#pragma once

#include "game/core/AnalyticsHelper.h"

class AttributionAnalyticsHelper : public AnalyticsHelper {
    PP_TYPE(AttributionAnalyticsHelper, AnalyticsHelper)
};
