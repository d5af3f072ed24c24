/*
 * Activates children from a task that suspends between them.
 */
#include "game/util/EnableChildrenObjectsOverTime.h"

#include "engine/scene/transform.h"

engine::Task EnableChildrenObjectsOverTime::doEnableChildren() {
    // The count is read again on each pass, so children appended during a wait are included.
    for (int i = 0; i < transform().childCount(); ++i) {
        transform().getChild(i)->gameObject().setActive(true);
        co_await engine::waitSeconds(delayBetweenEachEnable);
    }
}

PP_TYPE_IMPL(EnableChildrenObjectsOverTime)
