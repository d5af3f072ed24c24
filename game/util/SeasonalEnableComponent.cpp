/*
 * Registers the component's type with the engine; its behaviour is in the header.
 */
#include "game/util/SeasonalEnableComponent.h"

PP_REGISTER_TYPE(SeasonalEnableComponent)
