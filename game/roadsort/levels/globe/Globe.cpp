/*
 * Collects the city anchors found below the globe, converts positions to points on its surface and
 * turns the globe by drag. The cities are filled from the registry's definitions on start, and
 * drags have an effect only after registerTouch has found an input hub.
 */
#include "game/roadsort/levels/globe/Globe.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/core/InputManager.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

namespace {

// Closer to the centre than this, an offset is too short to give a usable direction.
constexpr float kCentreDistance = 0.00001f;

}  // namespace

std::string Globe::anchorName(const std::string& cityName) {
    std::string name = cityName;
    // Only the space character is removed, so "New York" becomes "NewYork" while a hyphen or tab
    // stays.
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

void Globe::start() {
    if (RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance()) initializeCities(refs->cityDefinitions);
}

void Globe::initializeCities(const std::vector<engine::AssetRef<RoadMapDefinition>>& definitions) {
    // GlobeManager may have filled the list before start runs, so it is emptied rather than
    // appended to.
    cities.clear();
    for (const engine::AssetRef<RoadMapDefinition>& ref : definitions) {
        RoadMapDefinition* map = ref.get();
        RoadCityDefinition* city = map ? map->city.get() : nullptr;
        engine::Transform* anchor = city ? TransformUtils::find<engine::Transform>(
                                               &transform(), anchorName(city->name), kAnchorSearchDepth)
                                         : nullptr;
        if (!anchor) {
            const std::string assetName =
                map && !map->engine::Object::name().empty() ? map->engine::Object::name() : ref.path();
            engine::Log::error("Unable to find globe point for city! " + assetName, this);
            // Stopping instead of skipping keeps each index in cities equal to the index in
            // definitions, which GlobeManager relies on.
            return;
        }
        cities.push_back(City{city, anchor});
    }
}

engine::Vector3 Globe::getClosestPointOnGlobe(engine::Vector3 p, float height,
                                              engine::Quaternion* rotation) const {
    const engine::Vector3 offset = p - transform().position();
    // With radius 7.25, height 0.25 and p at (0, 0, 3) from a globe at the origin, the direction
    // is (0, 0, 1) and the result (0, 0, 7.5). The globe's position is not added back, so the
    // result is relative to its centre.
    const engine::Vector3 direction =
        offset.magnitude() < kCentreDistance ? engine::Vector3::zero() : offset.normalized();
    if (rotation) *rotation = engine::Quaternion::lookRotation(direction);
    return direction * (radius + height);
}

void Globe::registerTouch(engine::Transform* level) {
    // The flag is set only once a hub is found, so a call that finds none can be repeated later.
    if (didRegisterTouch || !level) return;
    Vimbel::InputManager* hub = TransformUtils::find<Vimbel::InputManager>(level, 3);
    if (!hub) return;
    didRegisterTouch = true;
    // The listener holds a handle rather than a bare pointer, so a drag arriving after the globe
    // is gone does nothing.
    const engine::Handle<Globe> self = this;
    hub->addTouchMovementListener(
        [self](engine::Vector2 delta) {
            if (self) self->handleTouchMoved(delta);
        },
        this);
}

void Globe::handleTouchMoved(engine::Vector2 delta) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Transform& view = camera->transform();
    // A drag of (100, 50) turns the globe -10 degrees about the view's up axis, then 5 degrees
    // about its right axis.
    transform().rotate(view.up(), -kDegreesPerPixel * delta.x, engine::Space::World);
    transform().rotate(view.right(), kDegreesPerPixel * delta.y, engine::Space::World);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::Globe)
