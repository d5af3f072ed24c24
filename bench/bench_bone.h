// A named bone for the benchmarks' hand-built rigs: a new object under its parent at a world position.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

inline engine::Transform* bone(const char* name, engine::Transform* parent, engine::Vector3 p) {
    engine::Transform& t = engine::GameObject::create(name, parent)->transform();
    t.setPosition(p);
    return &t;
}
