/*
 * Exposes the bar's references and item count as named template fields; this class itself neither
 * creates items nor moves the slider.
 */
#include "game/ui/StoryMilestoneBar.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"

void StoryMilestoneBar::describe(engine::TypeBuilder<StoryMilestoneBar>& t) {
    t.field("slider", &StoryMilestoneBar::slider)
        .field("itemPrefab", &StoryMilestoneBar::itemPrefab)
        .field("itemContainer", &StoryMilestoneBar::itemContainer)
        .field("itemCount", &StoryMilestoneBar::itemCount);
}

PP_TYPE_IMPL(StoryMilestoneBar)
