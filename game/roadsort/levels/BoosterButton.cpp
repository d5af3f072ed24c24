/*
 * Decides whether a booster can be used, shows that on its button and spends a use when it is
 * clicked. Locking depends on the booster type and the level, while visibility adds the bonus
 * level, a running hint and the stored count. refresh sets the whole look and starts a polling
 * task that follows later changes. A click acts on the board first, then updates the counters, and
 * only then the button and its panel.
 */
#include "game/roadsort/levels/BoosterButton.h"

#include "engine/math/color.h"
#include "game/core/GameManager.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/roadsort/levels/ui/NumberBadge.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void BoosterButton::describe(engine::TypeBuilder<BoosterButton>& t) {
    // The member boosterType is registered under the name "type"; the other names match their
    // members.
    t.field("type", &BoosterButton::boosterType)
        .field("isVisible", &BoosterButton::isVisible)
        .field("numberBadge", &BoosterButton::numberBadge)
        .field("button", &BoosterButton::button)
        .field("text", &BoosterButton::text)
        .field("lockedImages", &BoosterButton::lockedImages)
        .field("unlockedImages", &BoosterButton::unlockedImages)
        .field("icon", &BoosterButton::icon)
        .field("usageCount", &BoosterButton::usageCount)
        .field("count", &BoosterButton::count);
}

bool BoosterButton::isLockedFor(BoosterType type, RoadSortLevel::LevelType levelType, int levelIndex) {
    const bool tutorial = levelType == RoadSortLevel::LevelType::Tutorial;
    switch (type) {
        case BoosterType::Fill:
            return tutorial;
        case BoosterType::Erase:
            // The first level itself is open: an index of kEraseFirstLevel - 1 is locked,
            // kEraseFirstLevel is not.
            return tutorial || levelIndex < kEraseFirstLevel;
        case BoosterType::Shufle:
            return true;
        case BoosterType::Hint:
        case BoosterType::Unknown:
            return false;
    }
    // Reached only by a value outside the listed types, which counts as unlocked.
    return false;
}

RoadSortLevel* BoosterButton::parentLevel() {
    return TransformUtils::findParent<RoadSortLevel>(&transform(), true);
}

// A missing counter reads as 0, which keeps the button from being offered.
int BoosterButton::storedCount() {
    PersistedInt* stored = count.get();
    return stored ? stored->getValue() : 0;
}

void BoosterButton::initialize() {
    panel = TransformUtils::findParent<BoostersPanel>(&transform(), true);
    if (engine::Button* own = gameObject().getComponent<engine::Button>()) {
        // The listener captures a handle instead of the bare pointer, so a click arriving after
        // the button is gone does nothing.
        const engine::Handle<BoosterButton> self = this;
        own->onClick.addListener(
            [self] {
                if (self) self->handleClick();
            },
            this);
    }
}

bool BoosterButton::shouldBeLocked() {
    RoadSortLevel* level = parentLevel();
    GameManager* game = GameManager::Instance();
    // Without a level the type is Unknown, and without a game manager the index is 1, so the lock
    // can still be worked out.
    return isLockedFor(boosterType, level ? level->levelType : RoadSortLevel::LevelType::Unknown,
                       game ? game->getLevelIndex() : 1);
}

bool BoosterButton::shouldButtonBeVisible() {
    if (shouldBeLocked()) return false;
    RoadSortLevel* level = parentLevel();
    if (!level || level->isBonusLevel()) return false;
    // No second help while a hint plays over the board.
    if (RoadSortBoard* board = level->board.get(); board && board->isHintCurrentlyShown()) return false;
    return storedCount() > 0;
}

// The badge follows the isVisible member and not the argument, so callers assign the member first,
// as refresh and refreshVisibility do.
void BoosterButton::setVisible(bool visible) {
    const bool interactable = visible && !shouldBeLocked();
    if (engine::Button* b = button.get()) b->interactable = interactable;
    // The icon's colour is replaced with white and only its alpha differs, so a tint set elsewhere
    // would be lost.
    if (engine::Image* image = icon.get())
        image->setColor(engine::Color{1, 1, 1, interactable ? 1 : kDimmedAlpha});
    if (isVisible)
        showNumberBadge(storedCount());
    else
        hideNumberBadge();
}

// The two image lists are switched in opposition, so one list shows at a time. Unlocking changes
// nothing else: caption and badge are touched only when locking.
void BoosterButton::setLocked(bool locked) {
    for (const auto& object : lockedImages)
        if (engine::GameObject* o = object.get()) o->setActive(locked);
    for (const auto& object : unlockedImages)
        if (engine::GameObject* o = object.get()) o->setActive(!locked);
    if (!locked) return;
    hideNumberBadge();
    if (engine::Text* caption = text.get()) caption->setText(kLockedCaption);
}

void BoosterButton::refresh() {
    isVisible = shouldButtonBeVisible();
    setVisible(isVisible);
    // The earlier monitor is stopped before a new one starts, so repeated refreshes leave a single
    // polling task.
    monitorVisibilityTask_.stop();
    monitorVisibilityTask_ = startTask(monitorVisibility());
    // Runs after setVisible so that the locked look has the last word on the badge.
    setLocked(shouldBeLocked());
}

void BoosterButton::refreshVisibility(bool force) {
    const bool visible = shouldButtonBeVisible();
    // An unchanged answer leaves the button as it is unless the caller forces a repaint.
    if (visible == isVisible && !force) return;
    isVisible = visible;
    setVisible(visible);
}

// Waits before the first look because refresh has just set the state. The task ends once the
// button is inactive or disabled, and it takes another refresh to start it again.
engine::Task BoosterButton::monitorVisibility() {
    while (isActiveAndEnabled()) {
        co_await engine::waitSeconds(kMonitorSeconds);
        refreshVisibility(false);
    }
}

void BoosterButton::showNumberBadge(int value) {
    if (NumberBadge* badge = numberBadge.get()) {
        // The badge object is activated before it gets its number, as hideNumberBadge may have
        // switched it off.
        badge->gameObject().setActive(true);
        badge->setCount(value);
    }
}

void BoosterButton::hideNumberBadge() {
    if (NumberBadge* badge = numberBadge.get()) badge->gameObject().setActive(false);
}

void BoosterButton::handleClick() {
    RoadSortLevel* level = parentLevel();
    RoadSortBoard* board = level ? level->board.get() : nullptr;
    // A solved board takes no more help, and returning here leaves the counters as they were.
    if (!board || board->isCompleted()) return;
    // A second click in the same frame, before the button is made non-interactable, must not spend a
    // use that is not there.
    if (storedCount() <= 0) return;
    switch (boosterType) {
        case BoosterType::Hint:
            board->showHint(true, 0);
            break;
        case BoosterType::Fill:
            board->autoFillBestPath(true);
            break;
        case BoosterType::Erase:
            board->eraseShortestPath(true);
            break;
        case BoosterType::Shufle:
        case BoosterType::Unknown:
            break;
    }
    // The use is taken off before visibility is worked out: with one left, the count drops to 0,
    // shouldButtonBeVisible turns false and the button is disabled at once, without waiting for
    // the monitor.
    if (PersistedInt* stored = count.get()) stored->add(-1);
    if (PersistedInt* used = usageCount.get()) used->add(1);
    refreshVisibility(false);
    // The panel is told last, when the counters and the button already show the spent use.
    if (BoostersPanel* parent = panel.get()) parent->handleButtonUsed(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::BoosterButton)
