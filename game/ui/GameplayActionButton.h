// Base of the small in-level HUD buttons (the balance family's hint, undo and developer pickers, the road
// family's hint and autosolve). When it first runs it finds its button (on its object or up to five levels
// below) and its level (the nearest Level above it), then registers with that level and initialises when
// the level starts. Every frame it asks shouldBeDisabled() and, when the answer changed, makes the button
// interactable exactly when it is not disabled and calls handleDisabledChange. A press raises the level
// touch hub's didClickIntroGameplayButton (the hub lowers it when the touch ends), so the press is not
// taken as gameplay. The component sits on the button's own object to hear the press.
#pragma once

#include "engine/scene/handle.h"
#include "engine/ui/event_handlers.h"
#include "game/core/LevelStartAwareBehavior.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class Level;

class GameplayActionButton : public LevelStartAwareBehavior, public engine::PointerDownHandler {
    PP_TYPE(GameplayActionButton, LevelStartAwareBehavior)
  public:
    static inline const char* const kNotEnoughCoins = "Not enough coins";

    // The nearest level above the button, found when it first runs (the families read their own kind).
    engine::Handle<Level> level;
    engine::Handle<engine::Button> button;
    // The state last applied to the button.
    bool disabled = false;

    static void describe(engine::TypeBuilder<GameplayActionButton>& t);

    void initialize() override {}
    // Raises the loaded level's touch-hub flag; nothing without a loaded level with a hub.
    void onPointerDown(engine::PointerEventData& e) override;
    // Previews the feedback message.
    virtual void generate() { showInfoMessage(); }
    // Polled every frame.
    virtual bool shouldBeDisabled() { return false; }
    // Called after the button's state changed.
    virtual void handleDisabledChange(bool) {}
    // "Not enough coins" rising from this button, through the common registry's feedback template (its
    // family's registry names it); nothing without a template or a canvas above the button.
    void showInfoMessage();

  protected:
    void start() override;
    void update() override;
    // The template of the rising feedback text; the families give theirs.
    virtual engine::GameObject* feedbackTemplate() { return nullptr; }
    // Applies shouldBeDisabled() when it changed.
    void refreshDisabled();
};
