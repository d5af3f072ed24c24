/*
 * Holds the type's implementation macro; describe and updateUnlockedText are inline in the header.
 */
#include "game/ui/rewards/ProgressionRenderPanelUI.h"

PP_TYPE_IMPL(ProgressionRenderPanelUI)
