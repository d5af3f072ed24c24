// The game manager's modal dialogs and review prompt: hides the modal text dialog among the game scene's
// roots and their children, and runs the review request (which only waits). The game manager's
// hideModal, hideModalById, doRequestReview and doRequestAndroidReview come here; none keeps state.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/task/task.h"

class GameManager;

class GameDialogs {
  public:
    // Hides and destroys the active modal dialog, with the screen's default fade.
    static void hideModal();
    // The same, only when the dialog's id is `id`.
    static void hideModalById(const std::string& id);

    // Waits a frame, then starts the store's review request as a task of `game` (none once it is gone).
    static engine::Task requestReview(engine::Handle<GameManager> game);
    // Waits a second; no store review is asked for.
    static engine::Task requestAndroidReview();
};
