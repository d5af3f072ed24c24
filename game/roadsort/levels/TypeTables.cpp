// The type information of this module's types whose headers have no source file of their own.
#include "game/roadsort/levels/RoadFeatureManager.h"
#include "game/roadsort/levels/agents/PedestrianAccessoryDefinition.h"
#include "game/roadsort/levels/globe/MenuCameraLight.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/roadsort/levels/ui/NumberBadge.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"
#include "game/roadsort/levels/visuals/BoardVisualShells.h"
#include "game/roadsort/levels/visuals/CellVisualizer.h"
#include "game/roadsort/levels/visuals/PathArrowVisualAtBusStop.h"
#include "game/roadsort/levels/visuals/PathSingleCellVisual.h"
#include "game/roadsort/levels/visuals/RoadTargetView.h"
#include "game/roadsort/levels/visuals/RoadViews.h"
#include "game/roadsort/levels/visuals/SimpleRoadSortRoadView.h"

// These lines stand outside the namespace, so each one gives its type's full name. The list does
// not follow the includes by name: BoardVisualizer, CellVisual and RoadOriginView, for example,
// have no header here called after them. SimpleObservable and VehicleIntroLevelGenerator carry the
// same kind of line at the end of their own sources, which is why they are absent here.
PP_TYPE_IMPL(RoadSort::NumberBadge)
PP_TYPE_IMPL(RoadSort::BoardVisualizer)
PP_TYPE_IMPL(RoadSort::CellVisual)
PP_TYPE_IMPL(RoadSort::BusTunnelCellVisualizer)
PP_TYPE_IMPL(RoadSort::PathAgentCellVisualizer)
PP_TYPE_IMPL(RoadSort::SimpleRoadSortRoadView)
PP_TYPE_IMPL(RoadSort::RoadTargetView)
PP_TYPE_IMPL(RoadSort::PathArrowVisualAtBusStop)
PP_TYPE_IMPL(RoadSort::RoadOriginView)
PP_TYPE_IMPL(RoadSort::MockRoadTargetView)
PP_TYPE_IMPL(RoadSort::RoadMenuUI)
PP_TYPE_IMPL(RoadSort::MenuCameraLight)
