/*
 * Writes the current level, goal and notice into the texts, then runs two chained animations. The
 * end of the growth started in showView calls hideView, whose sequence ends in a callback that
 * hides the panel and starts play. The callbacks outlive the calls that create them, so they hold
 * a handle and look the panel up again.
 */
#include "game/hexa/StartGoalPanel.h"

#include <string>

#include "engine/tween/transform_tweens.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/MapDataLevelConfigSO.h"

namespace Hexa {

void StartGoalPanel::describe(engine::TypeBuilder<StartGoalPanel>& t) {
    t.field("levelTxt", &StartGoalPanel::levelTxt)
        .field("goalTxt", &StartGoalPanel::goalTxt)
        .field("noticeTxt", &StartGoalPanel::noticeTxt);
}

void StartGoalPanel::initView() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    if (engine::Text* text = levelTxt.get()) text->setText("Level " + std::to_string(game->shownLevel()));
    const BoardGenerator* generator = game->boardGenerator.get();
    const MapDataLevelConfigSO* record = generator ? generator->levelConfig.get() : nullptr;
    // With no goals the goal text keeps what it showed before, whereas the notice below is
    // overwritten even when it is empty.
    if (record && !record->goals.empty())
        if (engine::Text* text = goalTxt.get()) text->setText(std::to_string(record->goals.front().target));
    if (engine::Text* text = noticeTxt.get())
        text->setText(generator ? generator->recordNotice : std::string());
}

void StartGoalPanel::showView() {
    setShown(true);
    // A finished shrink leaves the root at 0.5, so each show first puts it back to 0.15.
    setRootScale(kGrowFromScale);
    const engine::Handle<StartGoalPanel> self(this);
    const auto grown = [self] {
        if (StartGoalPanel* panel = self.get()) panel->hideView();
    };
    engine::RectTransform* root = rootTrans.get();
    // With nothing to scale, the callback is called directly; otherwise hideView would not follow
    // and the game would stay in READY.
    if (!root) {
        grown();
        return;
    }
    play(engine::tween::scale(&root->transform(), 1.f, kGrowSeconds)
             .setEase(engine::Ease::OutBounce)
             .onComplete(grown));
}

void StartGoalPanel::hideView() {
    const engine::Handle<StartGoalPanel> self(this);
    const auto hidden = [self] {
        StartGoalPanel* panel = self.get();
        if (!panel) return;
        panel->setShown(false);
        GameManager* game = GameManager::Instance();
        if (game && game->currentGameState == GameManager::GAME_STATE::READY)
            game->currentGameState = GameManager::GAME_STATE::PLAYING;
    };
    engine::SequenceHandle motion = engine::Tweens::sequence().appendInterval(kHoldSeconds);
    // Without a root the sequence is only the one-second wait, and the closing callback still
    // runs.
    if (engine::RectTransform* root = rootTrans.get())
        motion.append(engine::tween::scale(&root->transform(), kShrinkToScale, kShrinkSeconds)
                          .setEase(engine::Ease::Linear));
    play(motion.appendCallback(hidden));
}

}  // namespace Hexa
