// The level's visibility grid: a square grid of coarse cells over the ground around the manager, in which
// observables list themselves by the cells their points cover. Each frame the camera moved or turned, the
// screen corners are projected onto the ground (y = 0) and the covered cells form the camera rectangle;
// when that rectangle changes, each observable whose cells entered or left it is told whether it is now
// observed. Observables whose cells stay inside (or outside) keep their state without a call.
//
// Cell (x, y) covers world x from leftBottomPosition.x + x * cellSize and z from leftBottomPosition.z +
// y * cellSize, each cellSize long. Rectangles are clamped to the grid before their cells are walked, so a
// camera looking nearly along the ground costs no more than the grid itself.
//
// An observable that is a component is forgotten once it is destroyed; any other one unregisters itself
// before it goes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/roadsort/board/Observable.h"
#include "game/util/Array2D.h"
#include "game/util/IntRect.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class ObservableManager : public LevelLoadedAwareBehavior {
    PP_TYPE_NAMED(ObservableManager, LevelLoadedAwareBehavior, "RoadSort.ObservableManager")
  public:
    static void describe(engine::TypeBuilder<ObservableManager>& t) {
        t.field("cellSize", &ObservableManager::cellSize)
            .field("width", &ObservableManager::width)
            .field("height", &ObservableManager::height);
    }

    // Sizes taken from content are bounded to this many cells a side.
    static constexpr int kMaxCellsPerSide = 4096;

    // One registration of an observable, shared by all the cells it covers.
    struct ObservableWrapper {
        Observable* observable = nullptr;
        // Set when the observable is a component: a dead one is never called.
        engine::Handle<engine::Behaviour> component;
        bool isComponent = false;
        // Registered cells inside the camera rectangle.
        int visibilityCount = 0;
        // Last state told to the observable.
        bool visible = false;
        // Frame of evaluation that last touched it (so each is told at most once per change).
        uint32_t touchedStamp = 0;
    };
    struct ObservableCell {
        std::vector<std::shared_ptr<ObservableWrapper>> observables;
        // Inside the camera rectangle at the last evaluation.
        bool visible = false;
    };

    float cellSize = 2.0f;
    // In visibility cells.
    int width = 0;
    int height = 0;
    Array2D<ObservableCell> grid;
    // World corner of cell (0, 0).
    engine::Vector3 leftBottomPosition;
    engine::Handle<engine::Camera> camera;
    engine::Vector3 lastCameraPosition;
    engine::Vector3 lastCameraRotation;
    IntRect cameraCellBounds;
    std::vector<engine::Vector3> worldCameraCorners;

    // Takes the main camera and lays out the cells around the manager's position.
    void initialize() override;
    bool isReady() const { return ready_; }

    // None before initialisation and outside the grid.
    ObservableCell* getCell(int x, int y);
    // Nearest cell to the point (halves to even); may lie outside the grid. Saturates at the int range.
    IntVec2 getCellCoord(engine::Vector3 position) const;
    // Inclusive rectangle of the cells of the points' extent, widened by `padding` world units; the
    // all-zero rectangle for no points.
    IntRect getBoundsForWorldPoints(std::span<const engine::Vector3> points, float padding) const;
    engine::Vector3 getCellCenterWorldPosition(IntVec2 cell) const;

    // Adds the observable to every existing cell its points cover and tells it once whether it is seen.
    // An observable without points registers nothing, is told false, and the call answers false.
    bool registerObservable(Observable* observable, float padding);
    // Removes the observable's first wrapper in every cell; it is told nothing.
    void unregisterObservable(const Observable* observable);

    // Where the camera ray through the pixel meets y = 0; zero when it runs along the plane or meets it
    // behind the camera.
    engine::Vector3 screenToWorldOnGroundPlane(engine::Vector2 screenPoint) const;
    // The frame's check: nothing unless the camera moved or turned; re-evaluates when the rectangle changed.
    void refresh();
    // Tells the observables whose cells entered or left the view.
    void evaluateVisibility(const IntRect& oldBounds, const IntRect& newBounds);

  protected:
    void lateUpdate() override { refresh(); }

  private:
    // The rectangle's cells inside the grid (empty when none are).
    IntRect clampToGrid(const IntRect& r) const;
    static void tell(ObservableWrapper& wrapper, bool visible);

    bool ready_ = false;
    uint32_t stamp_ = 0;
    std::vector<ObservableWrapper*> touched_;
    bool evaluating_ = false;
    std::vector<std::shared_ptr<ObservableWrapper>> removedWhileEvaluating_;
};

}  // namespace RoadSort
