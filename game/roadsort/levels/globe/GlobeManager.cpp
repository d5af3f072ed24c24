/*
 * Runs the globe menu: it places a marker per reached city, joins them with arcs and flies the
 * camera to the current one. When the current city has not been announced yet, the flight first
 * visits the city before it, then draws the arc and moves on. initialize builds the markers, sets
 * the opening camera and starts doMove, which ends in finishReveal, where dragging and the play
 * button become available. The play button leads through doAdvance to the next level. The tasks
 * share one camera definition, so a flight is stopped before another movement takes over.
 */
#include "game/roadsort/levels/globe/GlobeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/GameManager.h"
#include "game/roadsort/levels/RoadMenuLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/globe/Globe.h"
#include "game/roadsort/levels/globe/GlobePoint.h"
#include "game/roadsort/levels/globe/GlobePointConnection.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/ui/UITransition.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

namespace {

// Brings degrees into -360..360 by steps of 360.
float wrapDegrees(float degrees) {
    // fmod of an infinity is not a number, so such input gives 0. Otherwise the sign is kept: 725
    // becomes 5 and -370 becomes -10.
    if (!std::isfinite(degrees)) return 0;
    return std::fmod(degrees, 360.f);
}

void setAllPaddings(CameraMultiTargetDefinition& definition, float padding) {
    definition.paddingLeft = definition.paddingRight = definition.paddingUp = definition.paddingDown =
        padding;
}

}  // namespace

void GlobeManager::describe(engine::TypeBuilder<GlobeManager>& t) {
    t.field("globe", &GlobeManager::globe)
        .field("cameraDefinition", &GlobeManager::cameraDefinition)
        .field("cameraObject", &GlobeManager::cameraObject)
        .field("rotationOffset", &GlobeManager::rotationOffset)
        .field("shouldRotateGlobe", &GlobeManager::shouldRotateGlobe)
        .field("framingScale", &GlobeManager::framingScale)
        .field("lastAdvertisedUnlockedCityIndex", &GlobeManager::lastAdvertisedUnlockedCityIndex);
}

float GlobeManager::scaledPadding(float padding) const {
    // Clamping would let a not-a-number scale through, so a non-finite one is replaced by 1 first.
    const float scale =
        std::isfinite(framingScale) ? std::clamp(framingScale, kMinFramingScale, kMaxFramingScale) : 1.f;
    return padding * scale;
}

int GlobeManager::cityIndexFor(int storedLevelIndex, int tutorialCount, int cityCount) {
    if (storedLevelIndex <= 0) return 0;
    // With 3 tutorials and 4 cities, stored level 4 gives city 0, level 5 gives city 1, and level
    // 8 gives 4, which wraps to city 0. Tutorial levels stop at 0 instead of going negative.
    const int index = std::max(0, storedLevelIndex - std::max(0, tutorialCount) - 1);
    return cityCount > 0 ? index % cityCount : index;
}

int GlobeManager::getCurrentCityIndex() const {
    GameManager* game = GameManager::Instance();
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!game || !refs) return 0;
    return cityIndexFor(game->getLevelIndex(), int(refs->tutorialLevelDefinitions.size()),
                        int(refs->cityDefinitions.size()));
}

int GlobeManager::storedAnnouncedIndex() {
    // Without the stored value, 0 counts as announced, so any later city looks new.
    PersistedInt* stored = lastAdvertisedUnlockedCityIndex.get();
    return stored ? stored->getValue() : 0;
}

bool GlobeManager::isCityNewlyUnlocked(int cityIndex) {
    return storedAnnouncedIndex() < cityIndex;
}

GlobePoint* GlobeManager::getClosestPointToCamera() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vector3 eye = camera->transform().position();
    GlobePoint* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Handle<GlobePoint>& handle : globePoints) {
        GlobePoint* point = handle.get();
        if (!point) continue;
        const float distance = (point->transform().position() - eye).magnitude();
        // The strict comparison keeps the earlier marker when two are equally far away.
        if (distance < best) {
            best = distance;
            closest = point;
        }
    }
    return closest;
}

GlobePoint* GlobeManager::addMarker(int cityIndex) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    Globe* sphere = globe.get();
    engine::GameObject* prefab = refs ? refs->globePoint.get() : nullptr;
    if (!sphere || !prefab) return nullptr;
    // The index is not checked here: the caller must keep it within the globe's cities, as the
    // loop in buildMarkers does.
    const Globe::City& city = sphere->cities[size_t(cityIndex)];
    engine::GameObject* object = PrefabUtils::instantiatePrefab(*prefab, &sphere->transform());
    GlobePoint* point = object ? object->getComponent<GlobePoint>() : nullptr;
    if (!point) return nullptr;
    // The anchor's rotation matters as well as its position, since getTargetRotation derives the
    // camera angles from the marker's local angles.
    if (engine::Transform* anchor = city.transform.get()) {
        object->transform().setPosition(anchor->position());
        object->transform().setRotation(anchor->rotation());
    }
    const RoadCityDefinition* definition = city.definition.get();
    object->setName(std::string(GlobePoint::kNamePrefix) + (definition ? definition->name : std::string()));
    point->city = city;
    point->globe = sphere;
    globePoints.emplace_back(point);
    return point;
}

void GlobeManager::connect(GlobePoint* from, GlobePoint* to, bool animate) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->globePointConnection.get() : nullptr;
    Globe* sphere = globe.get();
    // A null end is normal: the first city has no previous marker to be joined to.
    if (!prefab || !sphere || !from || !to) return;
    engine::GameObject* object = PrefabUtils::instantiatePrefab(*prefab, &sphere->transform());
    GlobePointConnection* arc = object ? object->getComponent<GlobePointConnection>() : nullptr;
    if (!arc) return;
    arc->globe = sphere;
    arc->from = from;
    arc->to = to;
    // Set before the arc is shown, so the animation starts with this elevation limit.
    if (animate) arc->elevation.maximum = 1;
    arc->showConnection(animate);
}

bool GlobeManager::buildMarkers() {
    Globe* sphere = globe.get();
    if (!sphere) return false;
    // The globe's own start may not have run yet, and the markers need its cities now.
    if (sphere->cities.empty())
        if (RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance())
            sphere->initializeCities(refs->cityDefinitions);
    const int current = getCurrentCityIndex();
    const int announced = storedAnnouncedIndex();
    // City 0 has no city before it to travel from, so it counts as announced whatever is stored.
    const bool alreadyAnnounced = current <= 0 || announced >= current;
    GlobePoint* previous = nullptr;
    // Cities already announced stay visible even past the current one: with current 2 and
    // announced 4, cities 0 to 3 get markers.
    for (int i = 0; i < int(sphere->cities.size()) && (i <= current || i < announced); ++i) {
        GlobePoint* point = addMarker(i);
        if (!point) break;
        if (i == current && !alreadyAnnounced) {
            // With current 2 and announced 1, marker 1 becomes the starting point and marker 2 the
            // destination. Their arc is left out here because doMove draws it animated.
            currentPoint = previous;
            nextPoint = point;
            // Stored before the reveal plays, so leaving the menu early does not replay it.
            if (PersistedInt* stored = lastAdvertisedUnlockedCityIndex.get(); stored && announced < current)
                stored->setValue(current);
        } else {
            if (i == current) currentPoint = point;
            connect(previous, point, false);
        }
        previous = point;
    }
    // Still null when the loop ended before the current city, through too few anchored cities or a
    // marker that could not be made.
    if (currentPoint) return true;
    // The globe names the first city it has no anchor for; any later one is named here.
    if (current == int(sphere->cities.size())) return false;
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    std::string assetName = "city " + std::to_string(current);
    if (refs && current < int(refs->cityDefinitions.size())) {
        const engine::AssetRef<RoadMapDefinition>& ref = refs->cityDefinitions[size_t(current)];
        const RoadMapDefinition* map = ref.get();
        assetName = map && !map->engine::Object::name().empty() ? map->engine::Object::name() : ref.path();
    }
    engine::Log::error("Unable to find globe point for city! " + assetName, this);
    return false;
}

void GlobeManager::initialize() {
    level = TransformUtils::findParent<RoadMenuLevel>(&transform(), true);
    // The click can come after this object is gone, so the listener checks a handle before using
    // it.
    const engine::Handle<GlobeManager> self = this;
    if (RoadMenuLevel* menu = level.get())
        if (RoadMenuUI* screen = menu->menuUi.get())
            if (engine::Button* play = screen->playButton.get())
                play->onClick.addListener(
                    [self] {
                        if (self) self->handlePlayButtonClick();
                    },
                    this);
    if (!buildMarkers()) {
        // Without the current city's marker there is nothing to reveal.
        finishReveal();
        return;
    }
    introTransitionCameraToGlobe(*currentPoint);
    moveTask_.stop();
    moveTask_ = startTask(doMove());
}

engine::Vector3 GlobeManager::getTargetRotation(const GlobePoint& point) const {
    const engine::Vector3 angles = point.transform().localEulerAngles();
    // With a y offset of 180, a marker at 200 degrees gives 380, wrapped to a yaw of 20. The pitch
    // is the offset minus the marker's x angle, and roll stays 0.
    return {rotationOffset.x - angles.x, wrapDegrees(angles.y + rotationOffset.y), 0};
}

void GlobeManager::introTransitionCameraToGlobe(GlobePoint& point) {
    CameraMultiTargetDefinition* definition = cameraDefinition.get();
    if (!definition) return;
    const engine::Vector3 rotation = getTargetRotation(point);
    definition->pitch = rotation.x;
    definition->yaw = rotation.y;
    setAllPaddings(*definition, scaledPadding(kIntroPadding));
    // The first assignment jumps straight to the marker with the intro padding. The flag is then
    // cleared and the globe padding assigned, so the second one need not jump.
    definition->orientCameraImmediatelyWhenAssigned = true;
    definition->assignToCamera();
    definition->moveSmoothTime = 0.075f;
    definition->orientCameraImmediatelyWhenAssigned = false;
    setAllPaddings(*definition, scaledPadding(kGlobePadding));
    definition->assignToCamera();
}

void GlobeManager::transitionCameraToGlobe() {
    CameraMultiTargetDefinition* definition = cameraDefinition.get();
    if (definition) setAllPaddings(*definition, scaledPadding(kGlobePadding));
    if (engine::Transform* target = cameraObject.get())
        if (Globe* sphere = globe.get())
            engine::tween::move(target, sphere->transform().position(), kGlobeFlightSeconds);
    if (definition) definition->assignToCamera();
}

engine::Task GlobeManager::transitionCameraToCity(engine::Handle<GlobePoint> point) {
    // The marker arrives as a handle because this task outlives the call that started it; a dead
    // one ends the flight at once.
    if (!point) co_return;
    if (engine::Transform* target = cameraObject.get())
        engine::tween::move(target, point->transform().position(), kCityFlightSeconds);
    point->plantFlag();
    if (const RoadCityDefinition* city = point->city.definition.get())
        point->showTextAfterDelay(city->name, kNameDelay);
    CameraMultiTargetDefinition* definition = cameraDefinition.get();
    if (!definition) co_return;
    definition->moveSmoothTime = 0.05f;
    const float startYaw = definition->yaw;
    // One side stands for all four, as setAllPaddings gives them the same value.
    const float startPadding = definition->paddingLeft;
    const float targetPadding = scaledPadding(kCityPadding);
    // The target angles are read once before the loop, so later turns of the marker do not change
    // this flight's goal.
    const engine::Vector3 rotation = getTargetRotation(*point);
    const engine::Handle<CameraMultiTargetDefinition> rig = definition;
    for (float elapsed = 0;;) {
        co_await engine::nextFrame();
        // The definition can disappear during any wait, so it is checked after every frame before
        // being written.
        if (!rig) co_return;
        elapsed += engine::Time::deltaTime();
        // Time is clamped to the flight's length, so the last step lands exactly on the target
        // even after a long frame. A yaw going from 10 to 50 is at 30 when the eased ratio is 0.5.
        const float ratio =
            engine::evaluate(engine::Ease::OutSine, std::clamp(elapsed / kCityFlightSeconds, 0.f, 1.f));
        rig->yaw = startYaw + ratio * (rotation.y - startYaw);
        setAllPaddings(*rig, startPadding + ratio * (targetPadding - startPadding));
        rig->assignToCamera();
        if (elapsed >= kCityFlightSeconds) break;
    }
    rig->moveSmoothTime = 0.075f;
    // Pitch is set once at the end, whereas yaw and padding were moved in every frame.
    rig->pitch = rotation.x;
    rig->assignToCamera();
}

void GlobeManager::finishReveal() {
    revealDone_ = true;
    // Also reached when no marker could be built, so the menu still gets its drag listener and
    // play button. Without a level the null transform makes registerTouch do nothing.
    if (Globe* sphere = globe.get()) sphere->registerTouch(level ? &level->transform() : nullptr);
    if (RoadMenuLevel* menu = level.get())
        if (RoadMenuUI* screen = menu->menuUi.get()) screen->showPlayButton();
}

engine::Task GlobeManager::doMove() {
    co_await engine::waitSeconds(0.5f);
    // The flight runs as its own task, so the effects below are timed from its start and not from
    // its end.
    flightTask_ = startTask(transitionCameraToCity(currentPoint));
    // Set only for a city being announced now; otherwise the single flight is the whole reveal.
    if (GlobePoint* next = nextPoint.get()) {
        // Markers are looked up again after each wait, since they may have been destroyed
        // meanwhile.
        if (GlobePoint* passed = currentPoint.get()) passed->showConfettiEffect();
        co_await engine::waitSeconds(0.5f);
        if (GlobePoint* passed = currentPoint.get()) passed->showCheckmarkEffect();
        co_await engine::waitSeconds(1.5f);
        connect(currentPoint.get(), next, true);
        // A flight still running would go on writing its own yaw and padding over the wider view
        // set next.
        flightTask_.stop();
        transitionCameraToGlobe();
        co_await engine::waitSeconds(0.5f);
        // The passed city's name stays, shrunk, so it does not cover the new city's name next to it.
        if (GlobePoint* passed = currentPoint.get()) passed->setCityNameShrunk(true);
        // This flight takes its starting yaw and padding from the definition as it stands now, so
        // it continues from the wide view.
        flightTask_ = startTask(transitionCameraToCity(nextPoint));
        if (GlobePoint* reached = nextPoint.get()) reached->showConfettiEffect();
    }
    co_await engine::waitSeconds(0.5f);
    finishReveal();
}

void GlobeManager::handlePlayButtonClick() {
    // The latch stays set, so further clicks during the short zoom cannot request the next level
    // again.
    if (didAdvance) return;
    didAdvance = true;
    zoomCamera();
}

void GlobeManager::zoomCamera() {
    startTask(doAdvance());
}

engine::Task GlobeManager::doAdvance() {
    // The zoom is optional: without a definition the wait and the level change still follow.
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get()) {
        definition->moveSmoothTime = 0.15f;
        setAllPaddings(*definition, scaledPadding(kPlayPadding));
        definition->assignToCamera();
    }
    co_await engine::waitSeconds(0.25f);
    GameManager* game = GameManager::Instance();
    if (!game) co_return;
    // Stays null when the registry, the template or its UITransition is missing, and the level
    // change is requested all the same.
    UITransition* cover = nullptr;
    if (const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance())
        if (engine::GameObject* prefab = refs->cloudTransition.get())
            if (engine::GameObject* made = PrefabUtils::instantiatePrefab(*prefab, nullptr))
                cover = made->getComponent<UITransition>();
    game->transitionToNextLevel(true, true, nullptr, cover);
}

void GlobeManager::update() {
    Globe* sphere = globe.get();
    // Multiplying by the frame time makes the spin speed independent of the frame rate.
    if (shouldRotateGlobe && sphere)
        sphere->transform().rotate(engine::Vector3{0, kSpinDegreesPerSecond * engine::Time::deltaTime(), 0});
    GlobePoint* closest = getClosestPointToCamera();
    // The names are touched only when the nearest marker changes, not in every frame.
    if (closest == closestPointToCamera.get()) return;
    // The current city's name is kept even when another marker comes nearer to the camera, for
    // instance while the globe is dragged.
    if (GlobePoint* previous = closestPointToCamera.get(); previous && previous != currentPoint.get())
        previous->hideCityNameText();
    closestPointToCamera = closest;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::GlobeManager)
