/*
 * A coroutine sleeps, then walks the direct children by index.
 */
#include "game/util/DelayedEnableChildren.h"

#include "engine/scene/transform.h"

engine::Task DelayedEnableChildren::doEnableChildren() {
    co_await engine::waitSeconds(delay);
    // The count is read after the wait, so children added meanwhile are included.
    for (int i = 0; i < transform().childCount(); ++i)
        transform().getChild(i)->gameObject().setActive(true);
}

PP_TYPE_IMPL(DelayedEnableChildren)
