/*
 * Decides what stands in front of play: a level already in the scene starts at once, otherwise the
 * home menu comes up behind a cover. Screen changes run as callbacks of a transition or of a level
 * unload and end in showScreen, which instantiates a registry template and keeps its GameScreen in
 * ui. The callbacks hold a handle instead of a bare pointer, so they do nothing if the manager is
 * gone by the time they run.
 */
#include "game/balancescale/BalanceGameManager.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/core/Level.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

// These names are what data and buttons refer to, so renaming a member must leave its text
// unchanged.
void BalanceGameManager::describe(engine::TypeBuilder<BalanceGameManager>& t) {
    t.field("countLevelStructure", &BalanceGameManager::countLevelStructure)
        .field("sortLevelStructure", &BalanceGameManager::sortLevelStructure)
        .operation("showHome", &BalanceGameManager::showHome)
        .operation("configureCountLevels", &BalanceGameManager::configureCountLevels)
        .operation("configureSortLevels", &BalanceGameManager::configureSortLevels)
        .operation("showLevelSelectionUi", &BalanceGameManager::showLevelSelectionUi);
}

// The base class sets itself up first; then this manager replaces whichever one the static handle
// held before.
void BalanceGameManager::awake() {
    GameManager::awake();
    balanceInstance_ = this;
}

void BalanceGameManager::startScene() {
    if (LevelStructureManager* count = countLevelStructure.get()) count->initialize();
    if (TransformUtils::findInScene<Level>(1)) {
        GameManager::startScene();
        return;
    }
    // The launch: the cover stands from the first frame, so the empty scene never shows before the menu.
    GameTransition* cover = createGameTransition();
    // Has to come before transitionAnd, which is handed the same cover; without one, null is
    // passed on, as in showLevelSelectionUi.
    if (cover) cover->coverAtOnce(gameOpenTransitionColor);
    const engine::Handle<BalanceGameManager> self(this);
    transitionAnd(
        [self] {
            if (BalanceGameManager* manager = self.get()) manager->doShowHome();
        },
        true, cover);
}

void BalanceGameManager::showHome() {
    const engine::Handle<BalanceGameManager> self(this);
    unloadLevelAnd([self] {
        if (BalanceGameManager* manager = self.get()) manager->doShowHome();
    });
}

// Hides the current screen before showScreen overwrites ui, which would otherwise lose track of
// it.
void BalanceGameManager::doShowHome() {
    hideUi();
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    if (refs) showScreen(refs->menuUi);
}

void BalanceGameManager::showLevelSelectionUi() {
    const engine::Handle<BalanceGameManager> self(this);
    transitionAnd(
        [self] {
            BalanceGameManager* manager = self.get();
            BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
            if (manager && refs) manager->showScreen(refs->levelSelectionUi);
        },
        true, nullptr);
}

void BalanceGameManager::showScreen(engine::AssetRef<engine::GameObject> screenTemplate) {
    engine::GameObject* prefab = screenTemplate.get();
    if (!prefab) {
        engine::Log::error("BalanceGameManager: no screen template \"" + screenTemplate.path() + "\"", this);
        return;
    }
    engine::GameObject* instance = engine::instantiate(*prefab);
    // Screens are tracked by their GameScreen component, so ui becomes null if the copy failed or
    // carries none.
    ui = instance ? instance->getComponent<GameScreen>() : nullptr;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::BalanceGameManager)
