/*
 * Registers the type with the engine; it adds no behaviour.
 */
#include "game/services/AttributionAnalyticsHelper.h"

PP_REGISTER_TYPE(AttributionAnalyticsHelper)
