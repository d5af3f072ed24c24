// One row of the quest popup: the quest's icon, description, progress text and bar, the stars it pays
// and the mark of a collected quest. The row's collect button calls ReceiveStar, which hands the row's
// index to its popup (copies of the row keep working, since the index travels with the row); the popup
// lets the button take clicks (and shows it in its full colour) only while the quest can pay its stars.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Hexa {

class PopupQuest;

class QuestItemView : public engine::Behaviour {
    PP_TYPE(QuestItemView, engine::Behaviour)
  public:
    int itemIndex = 0;
    engine::Handle<engine::Text> descriptionTxt;
    engine::Handle<engine::Text> progressTxt;
    engine::Handle<engine::Text> rewardValueTxt;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Image> questIcon;
    engine::Handle<engine::Image> doneIcon;
    engine::Handle<engine::Button> collectBtn;
    // The popup that lists the row; set when the popup makes its rows.
    engine::Handle<PopupQuest> popupQuest;

    static void describe(engine::TypeBuilder<QuestItemView>& t);

    void collectStar() {}
    void receiveStar();
};

}  // namespace Hexa
