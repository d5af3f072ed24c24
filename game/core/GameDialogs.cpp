/*
 * Finds the modal dialog in the scene anew on each call and hides it through its screen side, and
 * runs the review request as two chained tasks.
 */
#include "game/core/GameDialogs.h"

#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "game/core/GameScreen.h"
#include "game/util/TransformUtils.h"

namespace {

// A modal dialog is one of the screens: it leaves with the screen's default fade.
void hideDialog(ModalDialog& dialog) {
    // A dialog that is not also a GameScreen is left as it is.
    if (auto* screen = dynamic_cast<GameScreen*>(&dialog)) screen->hideAndDestroy();
}

}  // namespace

void GameDialogs::hideModal() {
    if (auto* dialog = TransformUtils::findInScene<ModalDialog>(2)) hideDialog(*dialog);
}

void GameDialogs::hideModalById(const std::string& id) {
    auto* dialog = TransformUtils::findInScene<ModalDialog>(2);
    if (dialog && dialog->dialogId() == id) hideDialog(*dialog);
}

engine::Task GameDialogs::requestReview(engine::Handle<GameManager> game) {
    co_await engine::nextFrame();
    // The handle is resolved only after the wait, since the manager may be destroyed during that
    // frame. The new task belongs to the manager, and this one ends without waiting for it.
    if (GameManager* manager = game.get()) manager->startTask(requestAndroidReview());
}

engine::Task GameDialogs::requestAndroidReview() {
    co_await engine::waitSeconds(1);
}
