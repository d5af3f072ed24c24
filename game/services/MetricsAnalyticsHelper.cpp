/*
 * Holds only the type registration; the class overrides nothing itself.
 */
#include "game/services/MetricsAnalyticsHelper.h"

PP_REGISTER_TYPE(MetricsAnalyticsHelper)
