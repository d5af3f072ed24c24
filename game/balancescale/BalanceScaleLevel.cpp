/*
 * Runs one balance level from start to completion and leaves the puzzle itself to a configurator
 * component. startLevel calls the active sequence, and a balance sequence calls back into
 * configureCountLevel or configureSortLevel, so the configurator is in place before the base start
 * and the delayed task. Later steps reach it through the configurator handle and skip their work
 * when that is empty.
 */
#include "game/balancescale/BalanceScaleLevel.h"

#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStructureManager.h"
#include "game/services/VibrationManager.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

void BalanceScaleLevel::describe(engine::TypeBuilder<BalanceScaleLevel>& t) {
    t.field("gravity", &BalanceScaleLevel::gravity);
}

void BalanceScaleLevel::start() {
    Level::start();
    // The default of -9.81 gives a downward vector; a positive value would pull upwards. The
    // setting belongs to the physics engine, not to this level's objects alone.
    engine::Physics::setGravity(engine::Vector3::up() * gravity);
}

void BalanceScaleLevel::startLevel() {
    GameManager* manager = GameManager::Instance();
    if (LevelStructureManager* sequence = manager ? manager->levelStructure.get() : nullptr)
        sequence->startLevel();
    Level::startLevel();
    startTask(doStartLevel());
}

engine::Task BalanceScaleLevel::doStartLevel() {
    co_await engine::nextFrame();
    // Looked up after the wait, so a configurator that went away during that frame is skipped.
    if (LevelConfigurator* c = configurator.get()) c->startLevel();
}

template <class T>
void BalanceScaleLevel::attachConfigurator() {
    T* added = gameObject().addComponent<T>();
    // Stored before configure() runs, so code called from there can already reach the configurator
    // through the level.
    configurator = added;
    added->configure();
}

void BalanceScaleLevel::configureCountLevel() {
    attachConfigurator<CountLevelConfigurator>();
}

void BalanceScaleLevel::configureSortLevel() {
    attachConfigurator<SortLevelConfigurator>();
}

void BalanceScaleLevel::saveLevel() {
    LevelConfigurator* c = configurator.get();
    if (ScaleController* controller = c ? c->scaleController.get() : nullptr) controller->saveLevel();
}

BalanceScaleLevelUI* BalanceScaleLevel::getUi() {
    GameScreen* hud = levelUi.get();
    auto* ui = dynamic_cast<BalanceScaleLevelUI*>(hud);
    // A missing HUD returns null without a message; just a HUD of the wrong type is reported.
    if (hud && !ui && !wrongHudReported_) {
        wrongHudReported_ = true;
        engine::Log::error(
            "BalanceScaleLevel " + gameObject().name() + ": the level HUD is not a BalanceScaleLevelUI",
            this);
    }
    return ui;
}

BalanceScaleLevel* BalanceScaleLevel::enclosing(engine::Transform* transform) {
    // The hierarchy comes first, so an object placed under a level finds that level even when the
    // manager's current one is different.
    if (auto* level = TransformUtils::findParent<BalanceScaleLevel>(transform, true)) return level;
    GameManager* manager = GameManager::Instance();
    return manager ? dynamic_cast<BalanceScaleLevel*>(manager->level.get()) : nullptr;
}

void BalanceScaleLevel::showConfetti() {
    VibrationManager::vibrateSuccess();
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    // Without the registry or its template the vibration above is the whole celebration.
    if (engine::GameObject* prefab = refs ? refs->levelCelebrationUi.get() : nullptr)
        engine::instantiate(*prefab, &transform());
}

void BalanceScaleLevel::showLevelCompletionUi() {
    // Started first, yet the HUD calls below still find the HUD, because the task waits before it
    // removes anything.
    startTask(doShowLevelCompletion());
    if (BalanceScaleLevelUI* ui = getUi()) ui->handleLevelCompleted();
    if (LevelConfigurator* c = configurator.get()) c->hideHint();
}

engine::Task BalanceScaleLevel::doShowLevelCompletion() {
    co_await engine::waitSeconds(kHudLingerSeconds);
    if (GameScreen* hud = levelUi.get()) {
        // Gone before the completion screen comes, not at the end of this frame.
        engine::destroyImmediate(&hud->gameObject());
        // Anything that reads levelUi from here on, getUi included, finds no HUD.
        levelUi = engine::Handle<GameScreen>();
    }
    // The class name is needed: a plain call would reach the override above and start this task
    // again.
    Level::showLevelCompletionUi();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::BalanceScaleLevel)
