/*
 * Decides when the hint button shows, slides it in and charges for the hint. A monitor task
 * started by initialize polls shouldButtonBeVisible, and refreshVisibility applies the answer to
 * the children and the badge. The free-hint deadline links the parts: initialize, a board change
 * and a click each set it anew, and the visibility test reads it. The autosolve button only passes
 * its click on to the level's board.
 */
#include "game/roadsort/levels/ui/HintActionButton.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/StarManager.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/ui/NumberBadge.h"

namespace RoadSort {

namespace {

int starCount() {
    // Without a star manager the count is 0, so only the free-hint wait can bring the button up.
    StarManager* stars = StarManager::Instance();
    return stars ? stars->getStarCount() : 0;
}

template <class Handler>
void listenToOwnButton(engine::GameObject& object, engine::Object* owner, Handler handler) {
    if (engine::Button* own = object.getComponent<engine::Button>()) own->onClick.addListener(handler, owner);
}

}  // namespace

void HintActionButton::describe(engine::TypeBuilder<HintActionButton>& t) {
    t.field("numberBadge", &HintActionButton::numberBadge)
        .field("delayNextHintShow", &HintActionButton::delayNextHintShow);
}

RoadSortLevel* HintActionButton::roadLevel() {
    // Null when the level is gone or is not a road-sorting level; callers test for it.
    return dynamic_cast<RoadSortLevel*>(level.get());
}

bool HintActionButton::inTutorial() {
    RoadSortLevel* owner = roadLevel();
    return owner && owner->isTutorialLevel();
}

float HintActionButton::freeHintWait() {
    return inTutorial() ? kTutorialFreeHintWait : kFreeHintWait;
}

void HintActionButton::initialize() {
    // The resting place is stored before the first refresh, which may move the button to its slide
    // start and tweens it back to this position.
    originalPosition = engine::RectTransform::of(gameObject()).anchoredPosition();
    const engine::Handle<HintActionButton> self = this;
    listenToOwnButton(gameObject(), this, [self] {
        if (self) self->handleClick();
    });
    delayShowingFreeHintUntil = engine::Time::time() + freeHintWait();
    refreshVisibility(true);
    // A repeated initialize replaces the running monitor instead of adding a second one.
    monitorTask_.stop();
    monitorTask_ = startTask(monitor());
    if (RoadSortLevel* owner = roadLevel())
        owner->boardChangeListeners.connect(
            [self](RoadSortBoard*) {
                if (self) self->handleBoardChanged();
            },
            this);
}

void HintActionButton::handleBoardChanged() {
    delayShowingFreeHintUntil = engine::Time::time() + freeHintWait();
}

bool HintActionButton::shouldButtonBeVisible() {
    // A pending delay hides the button whatever the stars or the deadline say, until the monitor
    // has waited it out and cleared it.
    if (delayNextHintShow != 0) return false;
    RoadSortLevel* owner = roadLevel();
    if (!owner) return false;
    RoadSortBoard* board = owner->board.get();
    if (!board || board->isHintCurrentlyShown() || board->isCompleted() || board->isInputPaused() ||
        owner->isBonusLevel())
        return false;
    // Enough stars skip the deadline: with 5 or more the button may show at once, with 4 it waits
    // for the free hint.
    if (starCount() >= kHintCost) return true;
    return engine::Time::time() >= delayShowingFreeHintUntil;
}

void HintActionButton::refreshVisibility(bool force) {
    const bool visible = shouldButtonBeVisible();
    // `force` is for the first call: isVisible starts as true without having been applied to the
    // children.
    if (visible == isVisible && !force) return;
    isVisible = visible;
    const std::vector<engine::Transform*> children = transform().children();
    // The children are switched, not the button's own object: an inactive button would end the
    // monitor's loop and never come back by itself.
    for (engine::Transform* child : children)
        child->gameObject().setActive(visible);
    if (visible) {
        engine::RectTransform& rect = engine::RectTransform::of(gameObject());
        rect.setAnchoredPosition({kSlideFromX, originalPosition.y});
        engine::tween::anchorPos(&rect, originalPosition, kSlideSeconds);
    }
    // Runs after the loop above, which may just have switched the badge on as one of the children.
    NumberBadge* badge = numberBadge.get();
    if (!badge) return;
    // Whole hints only: 12 stars give 2, and 4 give 0, which hides the badge.
    const int paidHints = starCount() / kHintCost;
    if (visible && !inTutorial() && paidHints != 0) {
        badge->gameObject().setActive(true);
        badge->setCount(paidHints);
    } else {
        badge->gameObject().setActive(false);
    }
}

engine::Task HintActionButton::monitor() {
    while (isActiveAndEnabled()) {
        co_await engine::waitSeconds(kMonitorSeconds);
        if (delayNextHintShow != 0) {
            co_await engine::waitSeconds(delayNextHintShow);
            // Cleared only after the wait; while it is non-zero the button counts as not visible.
            delayNextHintShow = 0;
        }
        // The refresh tests again after this pause, so a button that could show only for a moment
        // does not slide in.
        if (shouldButtonBeVisible()) co_await engine::waitSeconds(kConfirmSeconds);
        refreshVisibility(false);
    }
}

void HintActionButton::handleClick() {
    RoadSortLevel* owner = roadLevel();
    RoadSortBoard* board = owner ? owner->board.get() : nullptr;
    // A hidden button gives no hint (a press from code reaches it even then).
    if (!board || !isVisible) return;
    board->showHint(!inTutorial(), 0);
    // The price comes from the stars held at the click: 7 stars lose 5, while 3 lose none because
    // that hint was free.
    if (StarManager* stars = StarManager::Instance()) stars->addStars(-starsSpentFrom(stars->getStarCount()));
    // Matters only while the remaining stars cannot pay; otherwise the star test passes before the
    // deadline is read.
    delayShowingFreeHintUntil = engine::Time::time() + kNextFreeHintWait;
    refreshVisibility(false);
}

void AutosolveActionButton::initialize() {
    originalPosition = engine::RectTransform::of(gameObject()).anchoredPosition();
    const engine::Handle<AutosolveActionButton> self = this;
    listenToOwnButton(gameObject(), this, [self] {
        if (self) self->handleClick();
    });
}

void AutosolveActionButton::handleClick() {
    auto* owner = dynamic_cast<RoadSortLevel*>(level.get());
    if (RoadSortBoard* board = owner ? owner->board.get() : nullptr) board->autosolve();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::HintActionButton)
PP_TYPE_IMPL(RoadSort::AutosolveActionButton)
