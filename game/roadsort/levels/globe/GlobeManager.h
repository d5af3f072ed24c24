// The globe menu's controller. When the menu level starts it builds a marker for every city up to the one
// played next (the city at the stored level index) and the arcs between them, then reveals that city: a
// city not announced before is reached from the previous one with confetti, a checkmark and a growing
// arc, and is stored as announced before the animation plays, so leaving early never replays it. The
// Play button shows once the reveal ends; the first tap loads the level at the stored index behind the
// cloud cover.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/core/PersistedInt.h"

class CameraMultiTargetDefinition;

namespace RoadSort {

class Globe;
class GlobePoint;
class RoadMenuLevel;

class GlobeManager : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(GlobeManager, LevelStartAwareBehavior, "RoadSort.GlobeManager")
  public:
    static constexpr float kCityFlightSeconds = 0.75f;
    static constexpr float kGlobeFlightSeconds = 0.25f;
    static constexpr float kSpinDegreesPerSecond = 5;
    static constexpr float kNameDelay = 0.5f;
    // The paddings (world units round the framed point) of the far start, the whole globe, a city and
    // the zoom on Play, before framingScale.
    static constexpr float kIntroPadding = 30;
    static constexpr float kGlobePadding = 5;
    static constexpr float kCityPadding = 2;
    static constexpr float kPlayPadding = 0.5f;
    static constexpr float kMinFramingScale = 0.1f;
    static constexpr float kMaxFramingScale = 50;

    engine::Handle<Globe> globe;
    engine::Handle<CameraMultiTargetDefinition> cameraDefinition;
    engine::Handle<engine::Transform> cameraObject;
    engine::Vector3 rotationOffset{-30, 180, 0};
    bool shouldRotateGlobe = false;
    // Multiplies every padding the menu gives its camera, so the same flight frames a globe of any size
    // on screen; bounded to kMinFramingScale..kMaxFramingScale when used.
    float framingScale = 1;
    engine::Handle<GlobePoint> currentPoint;
    engine::Handle<GlobePoint> nextPoint;
    engine::Handle<RoadMenuLevel> level;
    // The highest city index announced so far; stored.
    engine::AssetRef<PersistedInt> lastAdvertisedUnlockedCityIndex;
    std::vector<engine::Handle<GlobePoint>> globePoints;
    engine::Handle<GlobePoint> closestPointToCamera;
    bool didAdvance = false;

    static void describe(engine::TypeBuilder<GlobeManager>& t);

    // The city of the level at the stored level index: 0 up to the first city, wrapping after the last.
    static int cityIndexFor(int storedLevelIndex, int tutorialCount, int cityCount);
    int getCurrentCityIndex() const;
    bool isCityNewlyUnlocked(int cityIndex);
    // The marker nearest to the main camera (the first of equals); none without markers.
    GlobePoint* getClosestPointToCamera() const;

    void initialize() override;
    // Builds the markers and arcs up to the current city and picks the current and the new marker; stores
    // a newly reached city as announced. Whether the current city has a marker.
    bool buildMarkers();
    void handlePlayButtonClick();
    void zoomCamera();
    // Target pitch (x) and yaw (y) for looking at the marker.
    engine::Vector3 getTargetRotation(const GlobePoint& point) const;
    // Whether the reveal has ended and Play shows.
    bool isRevealDone() const { return revealDone_; }
    // A padding of the flight times the bounded framingScale.
    float scaledPadding(float padding) const;

  protected:
    void update() override;

  private:
    int storedAnnouncedIndex();
    GlobePoint* addMarker(int cityIndex);
    void connect(GlobePoint* from, GlobePoint* to, bool animate);
    void introTransitionCameraToGlobe(GlobePoint& point);
    void transitionCameraToGlobe();
    engine::Task transitionCameraToCity(engine::Handle<GlobePoint> point);
    void finishReveal();
    engine::Task doMove();
    engine::Task doAdvance();

    bool revealDone_ = false;
    engine::TaskHandle moveTask_;
    engine::TaskHandle flightTask_;
};

}  // namespace RoadSort
