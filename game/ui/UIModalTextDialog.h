// A modal text dialog; the game manager hides the one shown (GameManager::hideModal, hideModalById).
#pragma once

#include <string>

#include "game/ui/UIManager.h"

class UIModalTextDialog : public UIManager, public ModalDialog {
    PP_TYPE(UIModalTextDialog, UIManager)
  public:
    std::string modalId;

    const std::string& dialogId() const override { return modalId; }

    static void describe(engine::TypeBuilder<UIModalTextDialog>& t) {
        t.field("modalId", &UIModalTextDialog::modalId);
    }
};
