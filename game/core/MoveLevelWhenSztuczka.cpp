/*
 * Registers the component, whose single described field holds the number of places.
 */
#include "game/core/MoveLevelWhenSztuczka.h"

PP_REGISTER_TYPE(MoveLevelWhenSztuczka)
