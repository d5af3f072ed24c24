/*
 * Registers the spawner's type; its behaviour is inline in the class.
 */
#include "game/util/CollectiblePathSpawner.h"

PP_REGISTER_TYPE(CollectiblePathSpawner)
