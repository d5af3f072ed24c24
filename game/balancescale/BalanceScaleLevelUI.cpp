/*
 * Runs the hint button as a small cycle of register, wait, show and click, and puts hint texts and
 * feedback messages on the HUD. At most one delayed show is tracked, in showHintButtonTask, and
 * each new registration cancels it first. Undo goes from the HUD to its level, then to the
 * configurator and its scale controller, and stops quietly at the first one missing. Templates
 * come from the family's registry, and a missing one means nothing is shown.
 */
#include "game/balancescale/BalanceScaleLevelUI.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/ui/BalanceActionButtons.h"
#include "game/balancescale/ui/HintText.h"
#include "game/ui/AdNotReadyFeedback.h"
#include "game/ui/SafeArea.h"
#include "game/util/ReleaseFlag.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

namespace {

// Characters, not bytes: a multi-byte letter counts once.
size_t characterCount(const std::string& text) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx, so masking them with 0xC0 gives 0x80 and
    // they are skipped. The two bytes C3 A9 of one accented letter mask to C0 and 80, which counts
    // 1.
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void BalanceScaleLevelUI::describe(engine::TypeBuilder<BalanceScaleLevelUI>& t) {
    t.field("hintButton", &BalanceScaleLevelUI::hintButton)
        .operation("handleHintClicked", &BalanceScaleLevelUI::handleHintClicked)
        .operation("handleUndoClicked", &BalanceScaleLevelUI::handleUndoClicked)
        .operation("handleHomeClick", &BalanceScaleLevelUI::handleHomeClick)
        .operation("clearHintButtonFunctionality", &BalanceScaleLevelUI::clearHintButtonFunctionality)
        .operation("hideHintButton", &BalanceScaleLevelUI::hideHintButton);
}

void BalanceScaleLevelUI::start() {
    LevelUI::start();
    level = BalanceScaleLevel::enclosing(&transform());
}

void BalanceScaleLevelUI::setHintButtonActive(bool active) {
    if (HintActionButton* hint = hintButton.get()) hint->gameObject().setActive(active);
}

void BalanceScaleLevelUI::registerHintButtonFunctionality(std::function<void()> action, float showDelay) {
    // An empty function is a valid argument: it replaces the old action, tests false below and
    // takes the hide path.
    hintAction = std::move(action);
    if (hintAction)
        showHintButton(showDelay);
    else
        hideHintButton();
}

void BalanceScaleLevelUI::clearHintButtonFunctionality() {
    hintAction = nullptr;
    hideHintButton();
}

void BalanceScaleLevelUI::showHintButton(float delay) {
    // Cancels a show that is still waiting, so an earlier, shorter delay cannot bring the button
    // up before this one has passed.
    hideHintButton();
    showHintButtonTask = startTask(doTryShowHintButton(delay));
}

engine::Task BalanceScaleLevelUI::doTryShowHintButton(float delay) {
    // A zero or negative delay skips the wait.
    if (delay > 0) co_await engine::waitSeconds(delay);
    setHintButtonActive(true);
}

void BalanceScaleLevelUI::hideHintButton() {
    // The task is stopped while its handle is still held; the handle is then reset so that it no
    // longer refers to the old task.
    stopTask(showHintButtonTask);
    showHintButtonTask = engine::TaskHandle();
    setHintButtonActive(false);
}

void BalanceScaleLevelUI::handleHintClicked() {
    // Hidden before the action runs, not after: an action that registers again with no delay may
    // show the button, and hiding it afterwards would undo that.
    setHintButtonActive(false);
    // A copy: the action registers itself (or another) again while it runs.
    if (std::function<void()> action = hintAction) action();
}

void BalanceScaleLevelUI::handleUndoClicked() {
    BalanceScaleLevel* owner = level.get();
    // Covers a click that comes before start() has stored the level, or after the stored handle
    // has gone empty.
    if (!owner) owner = BalanceScaleLevel::enclosing(&transform());
    LevelConfigurator* configurator = owner ? owner->configurator.get() : nullptr;
    if (ScaleController* controller = configurator ? configurator->scaleController.get() : nullptr)
        controller->undoLastAction();
}

void BalanceScaleLevelUI::handleHomeClick() {
    if (BalanceGameManager* manager = BalanceGameManager::Instance()) manager->showHome();
}

void BalanceScaleLevelUI::handleLevelCompleted() {
    // A hint button due to show would come back over the finished level.
    stopTask(showHintButtonTask);
    showHintButtonTask = engine::TaskHandle();
    std::vector<engine::Button*> buttons;
    TransformUtils::findAll<engine::Button>(&transform(), buttons, 5, true);
    for (engine::Button* button : buttons)
        button->gameObject().setActive(false);
}

std::shared_ptr<ReleaseFlag> BalanceScaleLevelUI::showHintText(const std::string& text, bool showOnTop) {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    // showOnTop wins whatever the length; otherwise 29 characters take the short template and 30
    // the long one. Pointing at the slot first means get() is called on the chosen template alone.
    BalanceScalePrefRefs::Template* chosen = nullptr;
    if (refs)
        chosen = showOnTop                                 ? &refs->hintOnTopText
                 : characterCount(text) >= kLongHintLength ? &refs->longHintText
                                                           : &refs->shortHintText;
    engine::GameObject* prefab = chosen ? chosen->get() : nullptr;
    SafeArea* area = safeArea.get();
    engine::Transform* parent = area ? &area->transform() : nullptr;
    // The inner safe-area transform is preferred as the parent; without it the text goes under the
    // SafeArea object itself.
    if (engine::RectTransform* inner = area ? area->safeAreaTransform.get() : nullptr)
        parent = &inner->transform();
    engine::GameObject* shown = prefab && parent ? engine::instantiate(*prefab, parent) : nullptr;
    if (HintText* hint = shown ? shown->getComponent<HintText>() : nullptr) hint->setText(text);
    // The callback holds a handle, not a raw pointer, so a release that comes after the text has
    // already gone destroys nothing.
    const engine::Handle<engine::GameObject> handle(shown);
    std::shared_ptr<ReleaseFlag> flag = ReleaseFlag::single([handle] {
        if (engine::GameObject* object = handle.get()) engine::destroy(object);
    });
    // Callers get a flag either way and need no separate case for a text that could not be shown.
    // The handle is empty here, so this release has nothing to destroy.
    if (!shown) flag->release();
    return flag;
}

void BalanceScaleLevelUI::showInfoMessage(const std::string& message, engine::Transform* anchor) {
    // Recorded before the checks below, so the fields hold the latest message even when no
    // feedback appears.
    infoMessage = message;
    infoMessageAnchor = anchor;
    engine::GameObject* prefab = balanceFeedbackTemplate();
    engine::Canvas* found = TransformUtils::find<engine::Canvas>(&transform(), 5, false);
    if (!prefab || !found) return;
    // The position given here is only a starting value; the feedback gets its real place from the
    // anchor set below.
    engine::GameObject* shown = engine::instantiate(*prefab, engine::Vector3::zero(),
                                                    engine::Quaternion::identity(), &found->transform());
    auto* feedback = shown ? shown->getComponent<AdNotReadyFeedback>() : nullptr;
    if (!feedback) return;
    feedback->orientToWorldTransform = anchor;
    feedback->setText(nullptr, message);
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::BalanceScaleLevelUI)
