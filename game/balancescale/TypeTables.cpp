// The type information of this module's types whose headers have no source file of their own.
#include "game/balancescale/CountScaleConfig.h"
#include "game/balancescale/ScalePlateText.h"
#include "game/balancescale/ScaleRod.h"
#include "game/balancescale/SortScaleConfig.h"
#include "game/balancescale/WeightGridPacker.h"
#include "game/balancescale/WeightPackingLine.h"
#include "game/balancescale/WeightPackingSpot.h"
#include "game/balancescale/WeightSpawner.h"
#include "game/balancescale/ui/GameLoadingUI.h"
#include "game/balancescale/ui/HintText.h"

// Each type declared with the type macro in its header needs one matching line in a single source
// file. Types with a source file of their own, such as the touchables, carry it at the end of that
// file, so a type that gains one should have its line moved there, not copied.
PP_TYPE_IMPL(BalanceScale::CountScaleConfig)
PP_TYPE_IMPL(BalanceScale::GameLoadingUI)
PP_TYPE_IMPL(BalanceScale::HintText)
PP_TYPE_IMPL(BalanceScale::WeightPackingLine)
PP_TYPE_IMPL(BalanceScale::WeightPackingSpot)
PP_TYPE_IMPL(BalanceScale::SortScaleConfig)
PP_TYPE_IMPL(BalanceScale::SortScaleConfigSet)
PP_TYPE_IMPL(BalanceScale::ScalePlateText)
PP_TYPE_IMPL(BalanceScale::WeightGridPacker)
PP_TYPE_IMPL(BalanceScale::ScaleRod)
PP_TYPE_IMPL(BalanceScale::WeightSpawner)
PP_TYPE_IMPL(Hint::UndoHint)
