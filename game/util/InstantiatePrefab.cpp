/*
 * Creates the copy at the parent's world pose, then overwrites its local pose and scale with this
 * object's.
 */
#include "game/util/InstantiatePrefab.h"

#include "engine/scene/instantiate.h"

void InstantiatePrefab::instantiate() {
    engine::Transform& under = *parent;
    engine::GameObject* copy = engine::instantiate(*prefab, under.position(), under.rotation(), &under);
    if (!copy) return;
    copy->transform().setLocalPosition(transform().localPosition());
    copy->transform().setLocalRotation(transform().localRotation());
    // Replaces the template's own scale rather than multiplying it.
    copy->transform().setLocalScale(transform().localScale());
}

PP_TYPE_IMPL(InstantiatePrefab)
