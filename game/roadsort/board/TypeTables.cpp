// The type information of this module's types whose headers have no source file of their own.
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/InterBoardPathConnection.h"
#include "game/roadsort/board/ObservableManager.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/roadsort/board/PathAgentPickupController.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/board/RoadSortObstacle.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/RoadSortRoadView.h"

PP_TYPE_IMPL(RoadSort::BoardLevel)
PP_TYPE_IMPL(RoadSort::PathAgentPickupController)
PP_TYPE_IMPL(RoadSort::ObservableManager)
PP_TYPE_IMPL(RoadSort::PathAgentGoal)
PP_TYPE_IMPL(RoadSort::RoadSortRoadView)
PP_TYPE_IMPL(RoadSort::InterBoardPathConnection)
PP_TYPE_IMPL(RoadSortGrid)
