/*
 * Registers the component type with the engine; its behaviour is written inline in the header.
 */
#include "game/ui/LocalizedStringComponent.h"

PP_REGISTER_TYPE(LocalizedStringComponent)
