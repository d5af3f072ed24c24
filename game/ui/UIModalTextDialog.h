// A modal text dialog with a title and a message, localized or plain; the game manager hides the one
// shown (GameManager::hideModal, hideModalById).
#pragma once

#include <string>

#include "engine/localization/localized_string.h"
#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "game/ui/UIManager.h"

namespace engine {
class LocalizedText;
class RectTransform;
}  // namespace engine

class UIModalTextDialog : public UIManager, public ModalDialog {
    PP_TYPE(UIModalTextDialog, UIManager)
  public:
    // Each on an object that also carries the UI text it fills.
    engine::Handle<engine::LocalizedText> titleText;
    engine::Handle<engine::LocalizedText> messageText;
    engine::Handle<engine::RectTransform> dialog;
    std::string modalId;

    const std::string& dialogId() const override { return modalId; }

    static void describe(engine::TypeBuilder<UIModalTextDialog>& t);

    // Gives both localize-text components these entries and enables them (`success` is not used).
    void setMessage(const engine::LocalizedString& title, const engine::LocalizedString& message,
                    bool success);
    // Writes the plain texts into the UI texts beside the localize-text components.
    void setMessage(const std::string& title, const std::string& message, bool success);
    void moveDialog(engine::Vector2 by);
};
