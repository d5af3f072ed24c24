/*
 * Marks each daily item as collected or collectable from a stored flag found by the current day
 * and the item's position.
 */
#include "game/hexa/PopupDaily.h"

#include "engine/settings/settings.h"
#include "game/hexa/DailyItemView.h"
#include "game/hexa/DailyRewardKeys.h"

namespace Hexa {

void PopupDaily::describe(engine::TypeBuilder<PopupDaily>& t) {
    t.field("dailyViewArr", &PopupDaily::dailyViewArr);
}

void PopupDaily::initView() {
    // Read once before the loop, so all items use the same day even if midnight passes meanwhile.
    const int64_t day = dailyDayStamp(localNowTicks());
    const engine::Settings& store = engine::Settings::instance();
    for (size_t i = 0; i < dailyViewArr.size(); ++i) {
        DailyItemView* item = dailyViewArr[i].get();
        if (!item) continue;
        // The array position becomes part of the stored key, so reordering dailyViewArr changes
        // which flag an item reads.
        item->itemIndex = int(i);
        item->initItem();
        if (store.getInt(dailyItemKey(day, int(i))) != 0)
            item->disableItem();
        else
            item->enableItem();
    }
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PopupDaily)
