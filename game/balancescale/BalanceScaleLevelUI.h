// The balance family's level HUD: the hint button with its registered action, the hint texts, the info
// messages that rise from scene objects, and the undo and home buttons (bound to their handlers on the
// template). The hint button is hidden at first, shown after the delay its action was registered with,
// hidden while the action runs (the action registers itself again) and cleared when the level completes
// or regenerates. On success every button of the HUD goes away.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/ui/LevelUI.h"

class ReleaseFlag;

namespace BalanceScale {

class BalanceScaleLevel;
class HintActionButton;

class BalanceScaleLevelUI : public LevelUI {
    PP_TYPE_NAMED(BalanceScaleLevelUI, LevelUI, "BalanceScale.BalanceScaleLevelUI")
  public:
    // Texts of this many characters or more use the long hint template.
    static constexpr size_t kLongHintLength = 30;

    // Found when the HUD first runs.
    engine::Handle<BalanceScaleLevel> level;
    engine::Handle<HintActionButton> hintButton;
    engine::TaskHandle showHintButtonTask;
    std::function<void()> hintAction;
    // The latest info message and where it rose from.
    std::string infoMessage;
    engine::Handle<engine::Transform> infoMessageAnchor;

    static void describe(engine::TypeBuilder<BalanceScaleLevelUI>& t);

    // With an action: the button shows after `showDelay` seconds; without one it hides.
    void registerHintButtonFunctionality(std::function<void()> action, float showDelay);
    void clearHintButtonFunctionality();
    void showHintButton(float delay);
    void hideHintButton();
    // Hides the button, then runs the action.
    void handleHintClicked();
    void handleUndoClicked();
    void handleHomeClick();
    // Deactivates every button of the HUD (five levels down).
    void handleLevelCompleted() override;
    // A hint text on the HUD's safe area: the on-top template when asked, else the long one for 30
    // characters or more, else the short one. Releasing the flag destroys the text. A released flag
    // (nothing shown) without a template or a safe area.
    std::shared_ptr<ReleaseFlag> showHintText(const std::string& text, bool showOnTop);
    // The family's rising feedback text with `message`, placed over `anchor`.
    void showInfoMessage(const std::string& message, engine::Transform* anchor);

  protected:
    void start() override;

  private:
    engine::Task doTryShowHintButton(float delay);
    void setHintButtonActive(bool active);
};

}  // namespace BalanceScale
