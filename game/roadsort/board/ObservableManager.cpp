/*
 * Counts for each registered observable how many of its cells lie in the camera's cell rectangle,
 * and calls setObserved when that count turns from zero to positive or back. Registration files
 * one shared wrapper under the covered cells and starts its count from the current rectangle.
 * refresh then works out a new rectangle from the camera and hands old and new to
 * evaluateVisibility, which corrects the counts by the difference alone. The counts stay right
 * only while registration and evaluation clamp rectangles in the same way, and initialize must
 * have laid out the grid before either has cells to work on.
 */
#include "game/roadsort/board/ObservableManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/math/plane.h"
#include "engine/scene/transform.h"

namespace RoadSort {

namespace {

// Cell coordinates stay within this magnitude, so widths and heights of rectangles between them never
// overflow.
constexpr double kCoordLimit = double(1 << 29);

// NaN is caught first because clamp would pass it through and converting it to int is undefined.
// Clamping comes before the conversion for the same reason: 1e12 becomes 536870912 (1 << 29)
// instead of overflowing.
int saturatingRound(double v) {
    if (std::isnan(v)) return 0;
    // nearbyint rounds halves to the even integer in the default rounding mode.
    return int(std::clamp(std::nearbyint(v), -kCoordLimit, kCoordLimit));
}

IntRect intersect(const IntRect& a, const IntRect& b) {
    const int left = std::max(a.left(), b.left());
    const int bottom = std::max(a.bottom(), b.bottom());
    const int right = std::min(a.right(), b.right());
    const int top = std::min(a.top(), b.top());
    // Edges are inclusive, so right == left is still one column wide and only right < left is
    // empty.
    if (right < left || top < bottom) return IntRect{};
    return IntRect::fromLTRB(left, bottom, right, top);
}

bool hasCells(const IntRect& r) {
    return r.width > 0 && r.height > 0;
}

// Calls fn(x, y) for the cells of `a` that are not in `b`, walking only those cells.
template <class Fn>
void forEachCellOutside(const IntRect& a, const IntRect& b, Fn&& fn) {
    if (!hasCells(a)) return;
    const IntRect inner = hasCells(b) ? intersect(a, b) : IntRect{};
    auto walk = [&fn](int left, int bottom, int right, int top) {
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                fn(x, y);
    };
    if (!hasCells(inner)) {
        walk(a.left(), a.bottom(), a.right(), a.top());
        return;
    }
    // The bands below and above the overlap take full rows of `a`; the side bands take only the
    // overlap's rows, so no cell is visited twice. With a = 0..4 by 0..4 and an overlap of 2..4 by
    // 1..3, they cover 5, 5, 6 and 0 cells: 16, which is 25 - 9.
    walk(a.left(), a.bottom(), a.right(), inner.bottom() - 1);
    walk(a.left(), inner.top() + 1, a.right(), a.top());
    walk(a.left(), inner.bottom(), inner.left() - 1, inner.top());
    walk(inner.right() + 1, inner.bottom(), a.right(), inner.top());
}

}  // namespace

void ObservableManager::initialize() {
    camera = engine::Camera::main();
    // Settled before anything is laid out, since getCellCoord divides by cellSize and a negative
    // size would lay the cells out backwards.
    if (!std::isfinite(cellSize) || cellSize <= 0.0f) {
        engine::Log::error(
            "ObservableManager: cellSize " + std::to_string(cellSize) + " is not a positive size; using 2",
            this);
        cellSize = 2.0f;
    }
    width = std::clamp(width, 0, kMaxCellsPerSide);
    height = std::clamp(height, 0, kMaxCellsPerSide);
    grid = Array2D<ObservableCell>(width, height);
    // Half the grid's extent back from the manager: 10 cells of size 2 around x = 0 start at x =
    // -10.
    leftBottomPosition = transform().position() + engine::Vector3{-float(width) * cellSize * 0.5f, 0.0f,
                                                                  -float(height) * cellSize * 0.5f};
    ready_ = true;
}

ObservableManager::ObservableCell* ObservableManager::getCell(int x, int y) {
    if (!ready_ || !grid.isWithinBounds(x, y)) return nullptr;
    return &grid(x, y);
}

IntVec2 ObservableManager::getCellCoord(engine::Vector3 position) const {
    const double size = double(cellSize);
    // Taking off half a cell makes a cell's centre land on a whole number, so rounding picks the
    // cell. With size 2 and the left edge at 0, x = 3 gives (3 - 1) / 2 = 1, while the border x =
    // 2 gives 0.5, which goes to cell 0.
    const double x = (double(position.x) - double(leftBottomPosition.x) - size * 0.5) / size;
    const double y = (double(position.z) - double(leftBottomPosition.z) - size * 0.5) / size;
    return {saturatingRound(x), saturatingRound(y)};
}

IntRect ObservableManager::getBoundsForWorldPoints(std::span<const engine::Vector3> points,
                                                   float padding) const {
    if (points.empty()) return IntRect{};
    float minX = points[0].x, maxX = points[0].x, minZ = points[0].z, maxZ = points[0].z;
    for (const engine::Vector3& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // Heights play no part. Points from x = 1 to 5 with padding 1, size 2 and left edge 0 give low
    // -0.5, rounded to 0, and high 2.5, rounded to 2: cells 0 to 2.
    const IntVec2 low = getCellCoord({minX - padding, 0.0f, minZ - padding});
    const IntVec2 high = getCellCoord({maxX + padding, 0.0f, maxZ + padding});
    return IntRect::fromLTRB(low.x, low.y, high.x, high.y);
}

engine::Vector3 ObservableManager::getCellCenterWorldPosition(IntVec2 cell) const {
    return leftBottomPosition +
           engine::Vector3{(float(cell.x) + 0.5f) * cellSize, 0.0f, (float(cell.y) + 0.5f) * cellSize};
}

IntRect ObservableManager::clampToGrid(const IntRect& r) const {
    // Before initialize the answer is no cells, which is why registering that early adds nothing
    // and tells the observable false.
    if (!ready_ || !hasCells(r)) return IntRect{};
    return intersect(r, IntRect(0, 0, width, height));
}

void ObservableManager::tell(ObservableWrapper& wrapper, bool visible) {
    // The handle is tested first because the raw observable pointer is no longer valid once the
    // component is gone.
    if (wrapper.isComponent && !wrapper.component) return;
    wrapper.observable->setObserved(visible);
}

bool ObservableManager::registerObservable(Observable* observable, float padding) {
    if (!observable) return false;
    const std::vector<engine::Vector3> points = observable->getObservedPoints();
    auto wrapper = std::make_shared<ObservableWrapper>();
    wrapper->observable = observable;
    if (auto* component = dynamic_cast<engine::Behaviour*>(observable)) {
        wrapper->component = component;
        wrapper->isComponent = true;
    }
    if (points.empty()) {
        engine::Log::warning("ObservableManager: an observable without points registers no cells", this);
        observable->setObserved(false);
        return false;
    }
    const IntRect bounds = getBoundsForWorldPoints(points, padding);
    engine::Log::info("Registering observable " + bounds.toString(), this);
    const IntRect cells = clampToGrid(bounds);
    // The starting count uses the rectangle of the last evaluation, so that the later -1 and +1
    // steps add up. An observable on 4 cells with 2 in view starts at 2 and turns unseen once both
    // have left.
    const IntRect seen = clampToGrid(cameraCellBounds);
    bool any = false;
    for (int y = cells.bottom(); hasCells(cells) && y <= cells.top(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x) {
            grid(x, y).observables.push_back(wrapper);
            any = true;
            if (seen.contains(x, y)) ++wrapper->visibilityCount;
        }
    wrapper->visible = wrapper->visibilityCount > 0;
    observable->setObserved(wrapper->visible);
    return any;
}

void ObservableManager::unregisterObservable(const Observable* observable) {
    if (!ready_ || !observable) return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto& list = grid(x, y).observables;
            auto it = std::find_if(list.begin(), list.end(),
                                   [observable](const auto& w) { return w->observable == observable; });
            if (it == list.end()) continue;
            // During a pass touched_ holds raw pointers; this reference keeps the wrapper alive
            // when the last cell lets go of it.
            if (evaluating_) removedWhileEvaluating_.push_back(*it);
            list.erase(it);
        }
}

engine::Vector3 ObservableManager::screenToWorldOnGroundPlane(engine::Vector2 screenPoint) const {
    const engine::Camera* cam = camera.get();
    if (!cam) return {};
    const engine::Ray ray = cam->screenPointToRay(screenPoint);
    // A nearly level ray would meet the ground at a huge distance or nowhere.
    if (std::abs(ray.direction.y) < 1e-6f) return {};
    const engine::Plane ground(engine::Vector3::up(), 0.0f);
    float enter = 0.0f;
    if (!ground.raycast(ray, enter) || enter <= 0.0f) return {};
    return ray.getPoint(enter);
}

void ObservableManager::refresh() {
    engine::Camera* cam = camera.get();
    if (!cam || !ready_) return;
    const engine::Vector3 position = cam->transform().position();
    const engine::Vector3 rotation = cam->transform().eulerAngles();
    // These are squared lengths, so the limit is a change of 0.00001. The stored pose is replaced
    // only when the limit is passed, so slow drift adds up against it and is still noticed.
    if ((position - lastCameraPosition).sqrMagnitude() < 1e-10f &&
        (rotation - lastCameraRotation).sqrMagnitude() < 1e-10f)
        return;
    lastCameraPosition = position;
    lastCameraRotation = rotation;
    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    worldCameraCorners.clear();
    for (engine::Vector2 corner :
         {engine::Vector2{0, 0}, engine::Vector2{w, 0}, engine::Vector2{w, h}, engine::Vector2{0, h}})
        worldCameraCorners.push_back(screenToWorldOnGroundPlane(corner));
    const IntRect bounds = getBoundsForWorldPoints(worldCameraCorners, 0.0f);
    if (bounds == cameraCellBounds) return;
    evaluateVisibility(cameraCellBounds, bounds);
    cameraCellBounds = bounds;
}

void ObservableManager::evaluateVisibility(const IntRect& oldBounds, const IntRect& newBounds) {
    const IntRect before = clampToGrid(oldBounds);
    const IntRect after = clampToGrid(newBounds);
    // Cells in both rectangles lose and gain one each, which changes nothing: only the cells that left or
    // entered the view are walked.
    ++stamp_;
    touched_.clear();
    auto touch = [this](ObservableCell& cell, int delta) {
        for (const auto& wrapper : cell.observables) {
            wrapper->visibilityCount += delta;
            // The stamp lists a wrapper once although several of its cells may change. Raising
            // stamp_ makes the marks of earlier passes stale without resetting them.
            if (wrapper->touchedStamp != stamp_) {
                wrapper->touchedStamp = stamp_;
                touched_.push_back(wrapper.get());
            }
        }
    };
    forEachCellOutside(before, after, [&](int x, int y) {
        ObservableCell& cell = grid(x, y);
        cell.visible = false;
        touch(cell, -1);
    });
    forEachCellOutside(after, before, [&](int x, int y) {
        ObservableCell& cell = grid(x, y);
        cell.visible = true;
        touch(cell, +1);
    });
    // An observable told here may unregister others: their wrappers are kept until the pass ends, so
    // nothing in the list dangles.
    evaluating_ = true;
    // Telling waits until losses and gains are both counted. An observable that loses its one seen
    // cell and gains another goes 1, 0, 1 and gets no call, instead of false and then true.
    for (ObservableWrapper* wrapper : touched_) {
        const bool visible = wrapper->visibilityCount > 0;
        if (visible == wrapper->visible) continue;
        wrapper->visible = visible;
        tell(*wrapper, visible);
    }
    evaluating_ = false;
    removedWhileEvaluating_.clear();
}

}  // namespace RoadSort
