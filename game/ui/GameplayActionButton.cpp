/*
 * Polls a virtual disabled state each frame and passes only its changes on to the button and the
 * derived class; presses and the info message are handled separately.
 */
#include "game/ui/GameplayActionButton.h"

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/ui/AdNotReadyFeedback.h"
#include "game/util/TransformUtils.h"

void GameplayActionButton::describe(engine::TypeBuilder<GameplayActionButton>& t) {
    t.field("button", &GameplayActionButton::button)
        .operation("generate", &GameplayActionButton::generate)
        .operation("showInfoMessage", &GameplayActionButton::showInfoMessage);
}

void GameplayActionButton::start() {
    if (!button) button = TransformUtils::find<engine::Button>(&transform(), 5, true);
    // Looked up before the base start(), so that the level is already set if initialisation
    // follows from that call.
    level = TransformUtils::findParent<Level>(&transform(), true);
    LevelStartAwareBehavior::start();
}

void GameplayActionButton::update() {
    refreshDisabled();
}

void GameplayActionButton::refreshDisabled() {
    const bool d = shouldBeDisabled();
    // `disabled` begins as false, so a button that is enabled from the outset gets neither a write
    // to `interactable` nor a handleDisabledChange() call.
    if (d == disabled) return;
    // Stored before the callback, which therefore sees the new state in the field too.
    disabled = d;
    if (engine::Button* b = button.get()) b->interactable = !d;
    handleDisabledChange(d);
}

void GameplayActionButton::onPointerDown(engine::PointerEventData&) {
    GameManager* manager = GameManager::Instance();
    // Goes through the GameManager's loaded level, not the `level` found above this button.
    Level* loaded = manager ? manager->level.get() : nullptr;
    if (Vimbel::InputManager* hub = loaded ? loaded->inputManager.get() : nullptr)
        hub->didClickIntroGameplayButton = true;
}

void GameplayActionButton::showInfoMessage() {
    engine::GameObject* prefab = feedbackTemplate();
    engine::Canvas* canvas = TransformUtils::findParent<engine::Canvas>(&transform(), true);
    if (!prefab || !canvas) return;
    // The copy hangs under the canvas, not under the button, and is given the button's rect to
    // orient itself to.
    engine::GameObject* shown = engine::instantiate(*prefab, engine::Vector3::zero(),
                                                    engine::Quaternion::identity(), &canvas->transform());
    auto* feedback = shown ? shown->getComponent<AdNotReadyFeedback>() : nullptr;
    if (!feedback) return;
    feedback->orientToTransform = &engine::RectTransform::of(gameObject());
    feedback->setText(nullptr, kNotEnoughCoins);
}

PP_TYPE_IMPL(GameplayActionButton)
