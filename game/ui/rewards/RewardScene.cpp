/*
 * Holds the type's implementation macro; the component itself carries no behaviour.
 */
#include "game/ui/rewards/RewardScene.h"

PP_TYPE_IMPL(RewardScene)
