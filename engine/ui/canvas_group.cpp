#include "engine/ui/canvas_group.h"

#include "engine/scene/transform.h"

namespace engine {

void CanvasGroup::describe(TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

// Calls fn(group) for each enabled group from the object up, until one ignores its parents.
template <class F>
void walkGroups(const GameObject& object, F&& fn) {
    for (const GameObject* g = &object; g; g = g->parentObject()) {
        bool stop = false;
        // Visited in place (asked for every graphic every frame: no list is made).
        g->findComponent<CanvasGroup>([&](CanvasGroup& group) {
            if (!group.enabled()) return false;
            fn(group);
            stop = stop || group.ignoreParentGroups;
            return false;
        });
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::alphaFor(const GameObject& object) {
    float a = 1;
    walkGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::interactableFor(const GameObject& object) {
    bool on = true;
    walkGroups(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::blocksRaycastsFor(const GameObject& object) {
    bool on = true;
    walkGroups(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine

PP_TYPE_IMPL(engine::CanvasGroup)
