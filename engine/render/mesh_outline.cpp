/*
 * Every outline component enters a static list when constructed and leaves it when destroyed.
 * anyShown() asks that list, without walking the scene. outlining() works from the object instead,
 * climbing through its parents.
 */
#include "engine/render/mesh_outline.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

std::vector<MeshOutline*>& registry() {
    static std::vector<MeshOutline*> r;
    return r;
}

}  // namespace

MeshOutline::MeshOutline() {
    registry().push_back(this);
}

MeshOutline::~MeshOutline() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void MeshOutline::describe(TypeBuilder<MeshOutline>& t) {
    t.field("outlineColor", &MeshOutline::outlineColor).field("outlineWidth", &MeshOutline::outlineWidth);
}

bool MeshOutline::isShown() const {
    return enabled() && gameObject().activeInHierarchy();
}

bool MeshOutline::anyShown() {
    const auto& r = registry();
    return std::any_of(r.begin(), r.end(),
                       [](const MeshOutline* o) { return !o->isDestroyRequested() && o->isShown(); });
}

const MeshOutline* MeshOutline::outlining(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const MeshOutline* o = t->gameObject().getComponent<MeshOutline>();
        // An outline that is hidden, about to be destroyed or without width does not end the
        // climb, so one further up can still apply.
        if (o && !o->isDestroyRequested() && o->isShown() && o->outlineWidth > 0) return o;
    }
    return nullptr;
}

}  // namespace engine

PP_TYPE_IMPL(engine::MeshOutline)
