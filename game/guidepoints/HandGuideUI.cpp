/*
 * Moves a hand image to the finger through one task and two event listeners that share the work.
 * The task, begun in start, decides once whether the overlay runs, gathers its references,
 * subscribes and then places the hand frame by frame. The listeners only switch the image on and
 * off, so placement continues while the hand is hidden.
 */
#include "game/guidepoints/HandGuideUI.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/util/TransformUtils.h"

void HandGuideUI::describe(engine::TypeBuilder<HandGuideUI>& t) {
    t.field("handImage", &HandGuideUI::handImage)
        .field("rectTransform", &HandGuideUI::rectTransform)
        .field("camera", &HandGuideUI::camera)
        .field("handRectTransform", &HandGuideUI::handRectTransform)
        .field("inputManager", &HandGuideUI::inputManager);
}

void HandGuideUI::start() {
    startTask(doFollow());
}

// Either connection may still be unmade here, when ad recording is off or no level was loaded.
void HandGuideUI::onDisable() {
    toggleConnection_.disconnect();
    movementConnection_.disconnect();
}

void HandGuideUI::setHandShown(bool shown) {
    if (engine::Image* hand = handImage.get()) hand->setEnabled(shown);
}

// A press alone shows nothing: the hand waits for the first movement, so a tap without one leaves
// it hidden.
void HandGuideUI::handleTouchToggled(bool touchDown) {
    if (!touchDown) setHandShown(false);
}

void HandGuideUI::handleTouchMoved(engine::Vector2) {
    setHandShown(true);
}

engine::Task HandGuideUI::doFollow() {
    co_await engine::endOfFrame();
    FeatureFlags* flags = FeatureFlags::Instance();
    if (!flags || !flags->recordingAd.enabled()) {
        setEnabled(false);
        co_return;
    }
    camera = TransformUtils::find<engine::Camera>(&transform(), kCameraSearchDepth);
    if (engine::Image* hand = handImage.get()) {
        handRectTransform = hand->gameObject().getComponent<engine::RectTransform>();
        if (engine::Transform* parent = hand->transform().parent())
            rectTransform = parent->gameObject().getComponent<engine::RectTransform>();
    }
    // Without a loaded level no listener is made and inputManager keeps its earlier value; if that
    // is empty, placeHand returns early each frame.
    GameManager* manager = GameManager::Instance();
    if (Level* level = manager ? manager->getLoadedLevel() : nullptr) {
        inputManager = level->inputManager;
        if (Vimbel::InputManager* hub = inputManager.get()) {
            toggleConnection_ =
                hub->addTouchToggleListener([this](bool down) { handleTouchToggled(down); }, this);
            movementConnection_ = hub->addTouchMovementListener(
                [this](engine::Vector2 delta) { handleTouchMoved(delta); }, this);
        }
    }
    // Checked again after each wait, so a component disabled meanwhile does not place the hand
    // once more.
    while (isActiveAndEnabled()) {
        placeHand();
        co_await engine::endOfFrame();
    }
}

void HandGuideUI::placeHand() {
    Vimbel::InputManager* hub = inputManager.get();
    engine::RectTransform* parent = rectTransform.get();
    engine::RectTransform* hand = handRectTransform.get();
    if (!hub || !parent || !hand) return;
    engine::Vector2 local;
    // The hand moves only when the conversion succeeds, and it keeps its own z because the result
    // has just x and y.
    if (engine::RectTransformUtility::screenPointToLocalPointInRectangle(*parent, hub->endTouch, camera.get(),
                                                                         local))
        hand->transform().setLocalPosition({local.x, local.y, hand->transform().localPosition().z});
    hand->transform().setAsLastSibling();
}

PP_TYPE_IMPL(HandGuideUI)
