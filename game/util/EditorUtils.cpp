/*
 * Empties a transform by repeatedly destroying its first child.
 */
#include "game/util/EditorUtils.h"

void EditorUtils::removeAllChildren(engine::Transform* transform) {
    const int count = transform->childCount();
    // Immediate destruction moves the next child to index 0, so the index never advances.
    for (int k = 0; k < count; ++k)
        if (engine::Transform* first = transform->getChild(0)) engine::destroyImmediate(&first->gameObject());
}
