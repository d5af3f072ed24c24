/*
 * Registers the type; its PP_TYPE_IMPL stands in TypeTables.cpp.
 */
#include "game/services/SocialAnalyticsHelper.h"

PP_REGISTER_TYPE(SocialAnalyticsHelper)
