// A forwarder for an analytics service the game does not report to yet: it sends nothing.
#pragma once

#include "game/core/AnalyticsHelper.h"

class MetricsAnalyticsHelper : public AnalyticsHelper {
    PP_TYPE(MetricsAnalyticsHelper, AnalyticsHelper)
};
