/*
 * Decides when the booster buttons appear. A board change reaches handleBoardChanged(), which
 * restarts one countdown; when it ends, schedule() checks the recording flag and the buttons
 * before showPanel() slides them in. Hiding works on the children, so the panel's own object stays
 * as it is.
 */
#include "game/roadsort/levels/BoostersPanel.h"

#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/BoosterButton.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void BoostersPanel::describe(engine::TypeBuilder<BoostersPanel>& t) {
    t.field("boosterButtons", &BoostersPanel::boosterButtons);
}

void BoostersPanel::initialize() {
    setChildrenActive(false);
    level = TransformUtils::findParent<RoadSortLevel>(&transform(), true);
    if (RoadSortLevel* owner = level.get()) {
        // The handle lets the listener do nothing once the panel is gone.
        const engine::Handle<BoostersPanel> self = this;
        owner->boardChangeListeners.connect(
            [self](RoadSortBoard*) {
                if (self) self->handleBoardChanged();
            },
            this);
    }
    // Taken before the first slide, because showPanel() moves the panel and needs the resting
    // place to return to.
    originalPosition = engine::RectTransform::of(gameObject()).anchoredPosition();
}

void BoostersPanel::handleBoardChanged() {
    RoadSortLevel* owner = level.get();
    if (owner && owner->isTutorialLevel()) return;
    // Drops a countdown still pending, so quick board changes leave just one, measured from the
    // latest.
    scheduleTask_.stop();
    RoadSortBoard* board = owner ? owner->board.get() : nullptr;
    if (!board || board->isCompleted()) {
        setChildrenActive(false);
        return;
    }
    scheduleTask_ = startTask(schedule());
}

engine::Task BoostersPanel::schedule() {
    // The flag and the buttons are read after the wait, since either can change during it.
    co_await engine::waitSeconds(kShowDelaySeconds);
    FeatureFlags* flags = FeatureFlags::Instance();
    const bool recordingAd = flags && flags->recordingAd.enabled();
    if (!recordingAd && isAnyBoosterAvailable()) showPanel();
}

bool BoostersPanel::isAnyBoosterAvailable() {
    RoadSortLevel* owner = level.get();
    if (!owner || !owner->board) return false;
    for (const auto& handle : boosterButtons)
        if (BoosterButton* button = handle.get(); button && button->shouldButtonBeVisible()) return true;
    return false;
}

void BoostersPanel::showPanel() {
    setChildrenActive(true);
    refreshButtons();
    engine::RectTransform& rect = engine::RectTransform::of(gameObject());
    rect.setAnchoredPosition({originalPosition.x, kSlideFromY});
    engine::tween::anchorPos(&rect, originalPosition, kSlideSeconds);
}

void BoostersPanel::refreshButtons() {
    for (const auto& handle : boosterButtons)
        if (BoosterButton* button = handle.get()) button->refresh();
}

void BoostersPanel::setChildrenActive(bool active) {
    // A copy, so an activation that alters the hierarchy cannot disturb the loop.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children)
        child->gameObject().setActive(active);
}

void BoostersPanel::handleButtonUsed(BoosterButton* button) {
    (void)button;
    // Needed here because handleBoardChanged() leaves the children alone while the board is in
    // play, and returns at once in a tutorial.
    setChildrenActive(false);
    handleBoardChanged();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::BoostersPanel)
