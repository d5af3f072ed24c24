/*
 * Sends three copies of an object along one shared arc from a board point to a HUD counter.
 * makeObjects builds the copies once, hidden; spawn then reuses them for each flight, showing them
 * at the start and hiding each as it lands. The active flag of the third copy is the only record
 * that a flight is under way.
 */
#include "game/hexa/RewardFlight.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/hexa/FlightCurve.h"

namespace Hexa {

engine::Vector3 RewardFlight::worldToCanvasPosition(const engine::Camera& camera, engine::Vector3 position) {
    return camera.worldToScreenPoint(position);
}

engine::Vector3 RewardFlight::betweenP(engine::Vector3 start, engine::Vector3 end, float percent) {
    return start + (end - start) * percent;
}

std::array<engine::Handle<engine::RectTransform>, 3> RewardFlight::makeObjects(
    const engine::GameObject& source, engine::Transform& parent) {
    std::array<engine::Handle<engine::RectTransform>, 3> made;
    for (auto& handle : made) {
        engine::GameObject* copy = engine::instantiate(source, &parent);
        copy->transform().setLocalScale(engine::Vector3::one());
        // Hidden from the start, because spawn takes an active third object as a flight still
        // running.
        copy->setActive(false);
        handle = &engine::RectTransform::of(*copy);
    }
    return made;
}

bool RewardFlight::spawn(const std::array<engine::Handle<engine::RectTransform>, 3>& objects,
                         const engine::RectTransform* target, engine::Vector3 spawnPos, float duration,
                         std::vector<engine::Vector3>& arcPoint, engine::Vector3& midlePoint) {
    engine::Camera* camera = engine::Camera::main();
    for (const auto& handle : objects)
        if (!handle.get()) return false;
    if (!camera || !target) return false;
    // The third object leaves last, 0.2 s after the first, and all share one duration, so once it
    // has landed the others have too.
    if (objects[2]->gameObject().activeSelf()) return false;
    const engine::Vector3 p = spawnPos - camera->transform().forward();
    const engine::Vector3 s = worldToCanvasPosition(*camera, p);
    for (const auto& handle : objects) {
        handle->gameObject().setActive(true);
        handle->transform().setPosition({s.x, s.y, 0});
    }
    engine::Transform& first = objects[0]->transform();
    // Read after the objects were placed above, so this is the start point in the parent's space
    // rather than the last landing place.
    const engine::Vector3 a = first.localPosition();
    // The counter in the flying objects' own space (its local position when they share a parent).
    const engine::Vector3 targetWorld = target->transform().position();
    const engine::Vector3 b =
        first.parent() ? first.parent()->inverseTransformPoint(targetWorld) : targetWorld;
    midlePoint = betweenP(a, b, 0.5f);
    arcPoint.clear();
    // Ten samples from 0 to 1 inclusive, in steps of 1/9, which is why the divisor is one less
    // than the count. kPointsPerHalf must stay above 1.
    for (int i = 0; i < kPointsPerHalf; ++i)
        arcPoint.push_back(sampleParabola(a, midlePoint, -kBend, float(i) / float(kPointsPerHalf - 1)));
    // The opposite sign bends this half the other way, giving an S shape.
    for (int i = 0; i < kPointsPerHalf; ++i)
        arcPoint.push_back(sampleParabola(midlePoint, b, kBend, float(i) / float(kPointsPerHalf - 1)));
    for (size_t k = 0; k < objects.size(); ++k) {
        const engine::Handle<engine::RectTransform> flying = objects[k];
        // Drops any tween left on the object, so that two do not move it at once.
        engine::Tweens::kill(&flying->transform());
        // The delays are 0, 0.1 and 0.2 s, so the objects follow each other along the same points.
        engine::tween::localPath(&flying->transform(), arcPoint, duration)
            .setEase(engine::Ease::Linear)
            .setDelay(float(k) * kStagger)
            .onComplete([flying] {
                // The handle is captured by value and looked up again on landing, as the object
                // may be gone by then.
                if (engine::RectTransform* landed = flying.get()) landed->gameObject().setActive(false);
            });
    }
    return true;
}

}  // namespace Hexa
