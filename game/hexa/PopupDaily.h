// The daily-reward popup: its items in order, each shown collectable or collected for today.
#pragma once

#include <vector>

#include "game/hexa/BasePopup.h"

namespace Hexa {

class DailyItemView;

class PopupDaily : public BasePopup {
    PP_TYPE(PopupDaily, BasePopup)
  public:
    std::vector<engine::Handle<DailyItemView>> dailyViewArr;

    static void describe(engine::TypeBuilder<PopupDaily>& t);

    void initView() override;
};

}  // namespace Hexa
