// The type information of this module's types whose headers have no source file of their own.
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/roadsort/levels/CityIntroSequence.h"
#include "game/roadsort/levels/RoadFeatureManager.h"
#include "game/roadsort/levels/RoadPedestrianPickUpHint.h"
#include "game/roadsort/levels/agents/PedestrianAccessoryDefinition.h"
#include "game/roadsort/levels/agents/PedestrianEmotionMonitor.h"
#include "game/roadsort/levels/globe/MenuCameraLight.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/roadsort/levels/ui/RoadIdleUI.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"
#include "game/roadsort/levels/visuals/BoardVisualShells.h"
#include "game/roadsort/levels/visuals/CellVisualizer.h"
#include "game/roadsort/levels/visuals/RoadTargetView.h"
#include "game/roadsort/levels/visuals/SimpleRoadSortRoadView.h"

PP_TYPE_IMPL(RoadSort::RoadIdleUI)
PP_TYPE_IMPL(RoadSort::PedestrianEmotionMonitor)
PP_TYPE_IMPL(RoadSort::CellVisualizer)
PP_TYPE_IMPL(RoadSort::BoardCellVisualizer)
PP_TYPE_IMPL(RoadSort::BoardVisualizer)
PP_TYPE_IMPL(RoadSort::CellVisual)
PP_TYPE_IMPL(RoadSort::BusTunnelCellVisualizer)
PP_TYPE_IMPL(RoadSort::PathAgentCellVisualizer)
PP_TYPE_IMPL(RoadSort::SimpleRoadSortRoadView)
PP_TYPE_IMPL(RoadSort::RoadTargetView)
PP_TYPE_IMPL(RoadSort::RoadPedestrianPickUpHint)
PP_TYPE_IMPL(RoadSort::CityIntroSequence)
PP_TYPE_IMPL(RoadSort::BoostersPanel)
PP_TYPE_IMPL(RoadSort::RoadMenuUI)
PP_TYPE_IMPL(RoadSort::MenuCameraLight)
PP_TYPE_IMPL(RoadSort::RoadFeatureManager)
