/*
 * Puts the globe on stage: starting the level turns on the light and perspective view that a road
 * level switches off when it loads.
 */
#include "game/roadsort/levels/RoadMenuLevel.h"

#include "engine/scene/game_object.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/globe/MenuCameraLight.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void RoadMenuLevel::start() {
    Level::start();
    if (MenuCameraLight* light = MenuCameraLight::Instance()) light->setVisible(true);
    if (RoadCamera* roadCamera = RoadCamera::Instance()) roadCamera->setPerspective();
}

void RoadMenuLevel::createLevelUi() {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    // Without the registry or its screen prefab, menuUi stays null and the level runs without an
    // interface.
    if (!refs || !refs->menuUi) return;
    engine::GameObject* screen = PrefabUtils::instantiatePrefab(*refs->menuUi, &transform());
    menuUi = screen ? screen->getComponent<RoadMenuUI>() : nullptr;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadMenuLevel)
