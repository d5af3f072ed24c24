#include "game/guidepoints/TouchPlane.h"

#include "engine/scene/transform.h"

engine::Vector3 TouchPlane::snapToPlane(engine::Vector3 position) {
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 normal = transform().forward().normalized();
    return position - normal * engine::Vector3::dot(position - origin, normal);
}
