/*
 * Registers the title label so that a template can set it.
 */
#include "game/ui/UIStart.h"

#include "engine/ui/text.h"

void UIStart::describe(engine::TypeBuilder<UIStart>& t) {
    t.field("titleText", &UIStart::titleText);
}

PP_TYPE_IMPL(UIStart)
