// Boxes, vector and angle operations and the screen test of TransformUtils.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/util/RandomUtils.h"
#include "game/util/TransformUtils.h"

namespace {

engine::Vector3 normalisedOrZero(engine::Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : engine::Vector3(0, 0, 0);
}

engine::Bounds flatBox(float minX, float minY, float maxX, float maxY) {
    return engine::Bounds::fromMinMax({minX, minY, 0}, {maxX, maxY, 0});
}

template <class R>
std::optional<engine::Bounds> rendererBounds(engine::Transform* transform) {
    std::vector<R*> renderers;
    TransformUtils::findAll<R>(transform, renderers, 5, false);
    std::vector<engine::Bounds> boxes;
    boxes.reserve(renderers.size());
    for (R* renderer : renderers)
        boxes.push_back(renderer->bounds());
    return TransformUtils::encapsulateBounds(boxes);
}

// Every renderer of the object, visited in place: a predicate that never matches walks them all without
// collecting a list (this runs per object of an effect's or a character's tree).
void growByOwnRenderers(const engine::GameObject& object, engine::Bounds& bounds) {
    object.findComponent<engine::Renderer>([&bounds](engine::Renderer& renderer) {
        bounds.encapsulate(renderer.bounds());
        return false;
    });
}

// Below an object active in the hierarchy, a child is active in it exactly when it is active itself.
void growByActiveRenderers(engine::Transform* transform, engine::Bounds& bounds) {
    if (!transform->gameObject().activeSelf()) return;
    growByOwnRenderers(transform->gameObject(), bounds);
    for (engine::Transform* child : transform->children())
        growByActiveRenderers(child, bounds);
}

}  // namespace

bool TransformUtils::isOffScreen(engine::Vector3 point) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 v = camera->worldToViewportPoint(point);
    return v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f;
}

engine::Bounds TransformUtils::getBounds(engine::Transform* transform) {
    return engine::Bounds::fromCenterSize(transform->position(), transform->lossyScale());
}

engine::Bounds TransformUtils::getBounds(const std::vector<engine::Transform*>& transforms) {
    if (transforms.empty()) return {};
    const engine::Vector3 first = transforms.front()->position();
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (engine::Transform* t : transforms) {
        const engine::Vector3 p = t->position();
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return flatBox(minX, minY, maxX, maxY);
}

engine::Bounds TransformUtils::getBounds(const std::vector<engine::Vector2>& points) {
    if (points.empty()) return {};
    float minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
    for (engine::Vector2 p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return flatBox(minX, minY, maxX, maxY);
}

engine::Bounds TransformUtils::getMaxBounds(engine::Transform* transform) {
    engine::Bounds bounds{transform->position(), {0, 0, 0}};
    growByOwnRenderers(transform->gameObject(), bounds);
    if (!transform->gameObject().activeInHierarchy()) return bounds;
    for (engine::Transform* child : transform->children())
        growByActiveRenderers(child, bounds);
    return bounds;
}

std::optional<engine::Bounds> TransformUtils::getBoundsFromRenderers(engine::Transform* transform) {
    return rendererBounds<engine::Renderer>(transform);
}

std::optional<engine::Bounds> TransformUtils::getBoundsFromMeshRenderers(engine::Transform* transform) {
    return rendererBounds<engine::MeshRenderer>(transform);
}

std::optional<engine::Bounds> TransformUtils::encapsulateBounds(
    const std::vector<engine::Bounds>& boundsList) {
    if (boundsList.empty()) {
        engine::Log::error("Required at least one bounds instance in provided list");
        return std::nullopt;
    }
    engine::Bounds result{{0, 0, 0}, {0, 0, 0}};
    for (const engine::Bounds& box : boundsList) {
        if (result.extents.sqrMagnitude() < 1e-10f) result = box;
        result.encapsulate(box);
    }
    return result;
}

void TransformUtils::addMargin(engine::Bounds& bounds, float margin) {
    bounds.extents += engine::Vector3(margin, margin, margin);
}

void TransformUtils::addMargin(engine::Bounds& bounds, float left, float right, float down, float up) {
    const engine::Vector3 min = bounds.min(), max = bounds.max();
    bounds.setMinMax({min.x - left, min.y - down, min.z}, {max.x + right, max.y + up, max.z});
}

engine::Bounds TransformUtils::getBoundsFromTransform(engine::Transform* targetTransform) {
    const engine::Vector3 half = targetTransform->rotation() * (targetTransform->lossyScale() * 0.5f);
    return {targetTransform->position(), {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)}};
}

std::vector<engine::Vector3> TransformUtils::getBoundsCorners(const engine::Bounds& bounds) {
    const engine::Vector3 lo = bounds.min(), hi = bounds.max();
    std::vector<engine::Vector3> corners;
    corners.reserve(8);
    for (float x : {lo.x, hi.x})
        for (float y : {lo.y, hi.y})
            for (float z : {lo.z, hi.z})
                corners.emplace_back(x, y, z);
    return corners;
}

engine::Vector3 TransformUtils::randomPointInBounds(const engine::Bounds& bounds) {
    const engine::Vector3 lo = bounds.min(), hi = bounds.max();
    const float x = RandomUtils::getRange(lo.x, hi.x);
    const float y = RandomUtils::getRange(lo.y, hi.y);
    const float z = RandomUtils::getRange(lo.z, hi.z);
    return {x, y, z};
}

void TransformUtils::snapToBounds(engine::Vector3& newPosition, const engine::Bounds& bounds) {
    if (!bounds.contains(newPosition)) newPosition = bounds.closestPoint(newPosition);
}

std::vector<engine::Vector2> TransformUtils::toV2(const std::vector<engine::Vector3>& vectors) {
    std::vector<engine::Vector2> out;
    out.reserve(vectors.size());
    for (engine::Vector3 v : vectors)
        out.push_back(toV2(v));
    return out;
}

std::vector<engine::Vector2> TransformUtils::toV2(const std::vector<IntVec2>& coords) {
    std::vector<engine::Vector2> out;
    out.reserve(coords.size());
    for (const IntVec2& c : coords)
        out.push_back(c.toV2());
    return out;
}

std::vector<engine::Vector3> TransformUtils::toV3(const std::vector<engine::Vector2>& vectors) {
    std::vector<engine::Vector3> out;
    out.reserve(vectors.size());
    for (engine::Vector2 v : vectors)
        out.push_back(toV3(v));
    return out;
}

std::vector<engine::Vector2> TransformUtils::pathAsSteps(const std::vector<engine::Vector2>& path,
                                                         float stepLength) {
    if (!(stepLength > 0)) throw std::invalid_argument("stepLength must be > 0");
    std::vector<engine::Vector2> out;
    if (path.empty()) return out;
    engine::Vector2 last = path[0];
    out.push_back(last);
    for (size_t i = 1; i < path.size(); ++i) {
        while ((path[i] - last).magnitude() >= stepLength) {
            last = last + (path[i] - last).normalized() * stepLength;
            out.push_back(last);
        }
        if (i + 1 < path.size()) {
            const float remaining = (path[i] - last).magnitude();
            const engine::Vector2 segment = path[i + 1] - path[i];
            const float carry = stepLength - remaining;
            last = segment.magnitude() <= carry ? path[i + 1] : path[i] + segment.normalized() * carry;
            out.push_back(last);
        }
    }
    return out;
}

std::vector<float> TransformUtils::getEvenDistributionAroundCenter(float itemWidth, float gap, int count) {
    std::vector<float> out;
    if (count <= 0) return out;
    const float spacing = itemWidth + gap;
    const float first = -spacing * float(count - 1) / 2.f;
    for (int i = 0; i < count; ++i)
        out.push_back(first + spacing * float(i));
    return out;
}

engine::Vector3 TransformUtils::getCenterPosition(const std::vector<engine::Vector3>& positions) {
    if (positions.empty()) return {0, 0, 0};
    engine::Vector3 sum{0, 0, 0};
    for (engine::Vector3 p : positions)
        sum += p;
    return sum / float(positions.size());
}

engine::Vector3 TransformUtils::rotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                       engine::Vector3 angles) {
    return rotatePointAroundPivot(point, pivot, engine::Quaternion::euler(angles));
}

engine::Vector3 TransformUtils::rotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                       engine::Quaternion rotation) {
    return pivot + rotation * (point - pivot);
}

engine::Vector3 TransformUtils::scaleVectorInLocalSpace(engine::Vector3 vector, engine::Vector3 normal,
                                                        engine::Vector3 scale) {
    if ((scale - engine::Vector3(1, 1, 1)).sqrMagnitude() < 1e-10f) return vector;
    const engine::Vector3 n = normalisedOrZero(normal);
    // A normal along world up (either way) would make the cross product vanish.
    const engine::Vector3 reference = std::fabs(engine::Vector3::dot(n, engine::Vector3::up())) > 0.99f
                                          ? engine::Vector3(1, 0, 0)
                                          : engine::Vector3::up();
    const engine::Vector3 tangent = normalisedOrZero(engine::Vector3::cross(n, reference));
    const engine::Vector3 bitangent = normalisedOrZero(engine::Vector3::cross(n, tangent));
    const float t = engine::Vector3::dot(vector, tangent) * scale.x;
    const float b = engine::Vector3::dot(vector, bitangent) * scale.y;
    const float z = engine::Vector3::dot(vector, n) * scale.z;
    return tangent * t + bitangent * b + n * z;
}

bool TransformUtils::approximately(float a, float b, float threshold) {
    if (threshold > 0) return std::fabs(a - b) <= threshold;
    return engine::mathf::approximately(a, b);
}

float TransformUtils::deltaAngle(float angle1, float angle2) {
    auto once = [](float angle) {
        if (angle > 180) angle -= 360;
        if (angle < -180) angle += 360;
        return angle;
    };
    return once(angle1) - once(angle2);
}
