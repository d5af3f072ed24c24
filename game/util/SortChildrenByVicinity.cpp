#include "game/util/SortChildrenByVicinity.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/util/EditorUtils.h"

void SortChildrenByVicinity::generate() {
    const engine::Vector3 from = target->position();
    std::vector<std::pair<float, engine::Transform*>> children;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().activeInHierarchy())
            children.emplace_back(engine::Vector3::distance(child->position(), from), child);
    // Farthest first, so the nearest is moved to the front last. The distances are compared as floats:
    // children closer together than a unit still get their order.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [distance, child] : children) {
        child->setAsFirstSibling();
        EditorUtils::setDirty(child);
    }
}

PP_TYPE_IMPL(SortChildrenByVicinity)
