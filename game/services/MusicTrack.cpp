/*
 * Holds only the type registration; the header describes the content fields.
 */
#include "game/services/MusicTrack.h"

PP_REGISTER_TYPE(MusicTrack)
