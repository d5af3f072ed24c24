/*
 * Passes a press on the row's collect button to the popup that owns the row. The row decides
 * nothing itself: PopupQuest fills its widgets, sets itemIndex and popupQuest, and checks whether
 * the stars may be paid.
 */
#include "game/hexa/QuestItemView.h"

#include "game/hexa/PopupQuest.h"

namespace Hexa {

void QuestItemView::describe(engine::TypeBuilder<QuestItemView>& t) {
    t.field("itemIndex", &QuestItemView::itemIndex)
        .field("descriptionTxt", &QuestItemView::descriptionTxt)
        .field("progressTxt", &QuestItemView::progressTxt)
        .field("rewardValueTxt", &QuestItemView::rewardValueTxt)
        .field("progressBar", &QuestItemView::progressBar)
        .field("questIcon", &QuestItemView::questIcon)
        .field("doneIcon", &QuestItemView::doneIcon)
        .field("collectBtn", &QuestItemView::collectBtn)
        .field("popupQuest", &QuestItemView::popupQuest)
        .operation("CollectStar", &QuestItemView::collectStar)
        .operation("ReceiveStar", &QuestItemView::receiveStar);
}

void QuestItemView::receiveStar() {
    // A row not yet adopted by a popup ignores the press.
    if (PopupQuest* popup = popupQuest.get()) popup->receiveStar(itemIndex);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::QuestItemView)
