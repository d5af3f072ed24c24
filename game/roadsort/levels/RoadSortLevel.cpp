/*
 * Turns a level index into a playable road level and carries it to its end. loadLayout() passes
 * the index to buildBoards(), and buildContent() picks a tutorial, a city map or a vehicle
 * introduction; a level still without a board is skipped. During play the list of entrance points
 * is the shared state: it sets road heights, decides who may draw, starts the simulation once all
 * paths are complete and tells when the level is won. The continue click then leads to the next
 * level directly or by way of the globe.
 */
#include "game/roadsort/levels/RoadSortLevel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/GameManager.h"
#include "game/core/ReloadLevelCompletionHandler.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/levels/BoosterWidget.h"
#include "game/roadsort/levels/RoadCityManager.h"
#include "game/roadsort/levels/RoadDrawPathHint.h"
#include "game/roadsort/levels/RoadFeatureManager.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/RoadLevelMap.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/VehicleIntroLevelGenerator.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/globe/MenuCameraLight.h"
#include "game/roadsort/levels/ui/RoadIdleUI.h"
#include "game/roadsort/levels/ui/RoadLevelCompleteUI.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

namespace {

// Wraps an index into 0..count-1 for negative values too, where % alone would stay negative:
// modulo(-1, 5) is (-1 + 5) % 5 = 4. count must not be zero, so callers rule out an empty list
// first.
int modulo(int value, int count) {
    return ((value % count) + count) % count;
}

// Gives -1 when the board's map record is missing or of another type.
int stepIndexOf(const RoadSortBoard& b) {
    const auto* map = dynamic_cast<const RoadLevelMap::MapMeta*>(b.mapMeta.get());
    return map ? map->stepIndexOf(b.levelMeta.get()) : -1;
}

const char* typeName(RoadSortLevel::LevelType type) {
    switch (type) {
        case RoadSortLevel::LevelType::Regular:
            return "Regular";
        case RoadSortLevel::LevelType::Tutorial:
            return "Tutorial";
        case RoadSortLevel::LevelType::Bonus:
            return "Bonus";
        default:
            return "Unknown";
    }
}

}  // namespace

// Level indices count from 1: with three tutorials, levels 1 to 3 are tutorials and level 4 is the
// first city.
bool RoadSortLevel::isTutorial(int levelIndex) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    return refs && levelIndex <= int(refs->tutorialLevelDefinitions.size());
}

// Tells without building anything whether buildContent() would choose a vehicle introduction. Both
// must pick the city and test its vehicle in the same way, or the answer and the level played
// drift apart.
bool RoadSortLevel::shouldBeBonusLevel() const {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    const int d = getFamilyLevelIndex();
    if (!refs || d <= 0) return false;
    // A template that plays its own board builds no city, and so introduces no vehicle either.
    if (!getComponentInChildren<RoadLevelMapGenerator>()) return false;
    // Zero-based place after the tutorials. With three tutorials, level 4 gives 4 - 3 - 1 = 0, and
    // a tutorial level gives a negative index. The city list repeats: with five cities, level 9
    // gives 5, which wraps to city 0.
    const int cityIndex = d - int(refs->tutorialLevelDefinitions.size()) - 1;
    const int count = int(refs->cityDefinitions.size());
    if (cityIndex < 0 || count == 0) return false;
    const RoadMapDefinition* map = refs->cityDefinitions[size_t(modulo(cityIndex, count))].get();
    // A refused map is skipped, not played, so it introduces no vehicle.
    const RoadCityDefinition* cityDefinition = map && !map->rejected ? map->city.get() : nullptr;
    if (!cityDefinition) return false;
    const CarBodyType body = cityDefinition->carBodyType;
    // The van needs no unlocking, so it never calls for an introduction.
    return body != CarBodyType::Van && !RoadCityManager::isCarBodyUnlocked(body);
}

// Makes b the current board, or leaves none for null. Passing the board that is already current
// sends no step reports, but still renews the idle screen and calls the listeners.
void RoadSortLevel::setBoard(RoadSortBoard* b) {
    RoadSortBoard* current = board.get();
    if (b != current) {
        // A failing report must not keep the boards from switching.
        try {
            GameManager* game = GameManager::Instance();
            // The old step is closed before the new one is opened, and both are reported while the
            // old board is still the current one.
            if (game && current && current->mapMeta)
                game->notifyLevelStepProgressionComplete(stepIndexOf(*current));
            if (game && b && b->mapMeta) game->notifyLevelStepProgressionStart(stepIndexOf(*b));
        } catch (const std::exception& e) {
            engine::Log::exception(e, this);
        }
    }
    // Off before on: when both are the same board, the opposite order would leave it inactive.
    if (current) current->setActive(false);
    board = b;
    if (b) b->setActive(true);
    // The idle screen belongs to one board, so it goes with every switch; only a board with a
    // generationIterator gets a new one.
    if (RoadIdleUI* idle = idleUi.get()) idle->hideAndDestroy();
    idleUi = nullptr;
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (b && b->generationIterator && refs && refs->idleUi) {
        engine::GameObject* screen = PrefabUtils::instantiatePrefab(*refs->idleUi, &transform());
        idleUi = screen ? screen->getComponent<RoadIdleUI>() : nullptr;
    }
    boardChangeListeners.invoke(b);
}

void RoadSortLevel::registerCarEntrancePoint(CarEntrancePoint* point) {
    // A new point joins at the end of the list, which is the highest road.
    entrancePoints.emplace_back(point);
    refreshRoadPositions();
}

// Moves the point to the end of the list, so [A, B, C] becomes [B, C, A] for A. A point not yet in
// the list is simply added. Results of getEntranceIndex() from before the call no longer hold.
void RoadSortLevel::popRoadToTop(CarEntrancePoint* point) {
    const auto it = std::find_if(entrancePoints.begin(), entrancePoints.end(),
                                 [point](const auto& p) { return p.get() == point; });
    if (it != entrancePoints.end()) entrancePoints.erase(it);
    entrancePoints.emplace_back(point);
    refreshRoadPositions();
}

void RoadSortLevel::refreshRoadPositions() {
    for (size_t i = 0; i < entrancePoints.size(); ++i) {
        CarEntrancePoint* point = entrancePoints[i].get();
        RoadDrawer* drawer = point ? point->roadDrawer.get() : nullptr;
        // The height follows from the place in the list: the third road lies two steps above
        // kFirstRoadHeight. Distinct heights keep crossing roads from sharing a plane. A point
        // that is gone keeps its slot, so its height stays unused.
        if (drawer) drawer->transform().setPosition({0.0f, float(i) * kRoadStep + kFirstRoadHeight, 0.0f});
    }
}

int RoadSortLevel::getEntranceIndex(const CarEntrancePoint* point) const {
    for (size_t i = 0; i < entrancePoints.size(); ++i)
        if (entrancePoints[i].get() == point) return int(i);
    return -1;
}

// Decides whether point may draw at cell: not during the simulation, not while another point is
// drawing, and not by starting on a cell where another road ends.
bool RoadSortLevel::canDrawRoad(const CarEntrancePoint* point, IntVec2 cell) const {
    if (simulating) return false;
    for (const auto& handle : entrancePoints) {
        const CarEntrancePoint* other = handle.get();
        if (!other || other == point) continue;
        if (other->isDrawingPath) return false;
        // The end-cell test holds only for a road that has yet to start; one already being drawn
        // may enter the last cell of another. The loop still goes on, since a later point could be
        // drawing.
        if (point && point->isDrawingPath) continue;
        const RoadSortPath* road = other->path.get();
        if (road && !road->path.empty() && road->path.back() == cell) return false;
    }
    return true;
}

// The result is grouped by entrance point in list order, not sorted by distance.
std::vector<Car*> RoadSortLevel::getAllCarsWithinDistanceFromCell(IntVec2 cell, float towards,
                                                                  float away) const {
    std::vector<Car*> cars;
    for (const auto& handle : entrancePoints) {
        const CarEntrancePoint* point = handle.get();
        if (!point) continue;
        const std::vector<Car*> near = point->getAllCarsWithinDistanceFromCell(cell, towards, away);
        cars.insert(cars.end(), near.begin(), near.end());
    }
    return cars;
}

namespace {

// Takes the registry field as a member pointer, so the template getters below share one check for
// a missing registry.
const engine::GameObject* templateOf(engine::AssetRef<engine::GameObject> RoadSortPrefRefs::*field) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    return refs ? (refs->*field).get() : nullptr;
}

}  // namespace

const engine::GameObject* RoadSortLevel::carTemplate() const {
    return templateOf(&RoadSortPrefRefs::car);
}
const engine::GameObject* RoadSortLevel::carEntranceViewTemplate() const {
    return templateOf(&RoadSortPrefRefs::entrancePointView);
}
const engine::GameObject* RoadSortLevel::carExitViewTemplate() const {
    return templateOf(&RoadSortPrefRefs::exitPointView);
}
const engine::GameObject* RoadSortLevel::carExplosionTemplate() const {
    return templateOf(&RoadSortPrefRefs::carExplisionEffect);
}

// Empty seat slots are dropped, so an index here may differ from the one in the body's list: with
// the second slot empty, the third seat comes back at index 1. A car without a body gives an empty
// list.
std::vector<engine::Transform*> RoadSortLevel::carSeatsOf(const engine::GameObject& car) const {
    std::vector<engine::Transform*> seats;
    if (const CarBody* body = car.getComponentInChildren<CarBody>(true))
        for (const auto& seat : body->pedestrianSeatOrientations)
            if (seat) seats.push_back(seat.get());
    return seats;
}

// Points that are gone count as complete, and an empty list gives true.
bool RoadSortLevel::areAllPathsComplete() const {
    return std::all_of(entrancePoints.begin(), entrancePoints.end(),
                       [](const auto& p) { return !p || p->complete; });
}

void RoadSortLevel::handlePathChanged(CarEntrancePoint* point) {
    (void)point;
    if (!areAllPathsComplete() || simulating) return;
    // Set before the loop, so a path change reported while the points are starting cannot start
    // them a second time. From here on canDrawRoad() refuses every road.
    simulating = true;
    for (const auto& p : entrancePoints)
        if (p) p->beginSimulation();
}

void RoadSortLevel::handleCarEntranceCompleted(CarEntrancePoint* point) {
    (void)point;
    bool allOut = true;
    // Every point is asked, also after one answered no.
    for (const auto& p : entrancePoints)
        if (p && !p->didAllBusesCrossExit()) allOut = false;
    // One point's completion is not enough: the level is won only when every remaining point has
    // all its vehicles across the exit.
    if (allOut) finishLevelWithSuccess();
}

// Returns a description for the log, not a sign of success; buildBoards() looks at board for that.
// refused is set only for a rejected record and is never cleared here. The function may run twice
// for one level, so what it adds to the scene is looked up before it is made.
std::string RoadSortLevel::buildContent(int d, bool& refused) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!refs) {
        engine::Log::error(
            "RoadSortLevel: no RoadSortPrefRefs; level " + std::to_string(d) + " builds nothing", this);
        return "nothing";
    }
    RoadLevelMapGenerator* maps = getComponentInChildren<RoadLevelMapGenerator>();
    if (!maps) {
        engine::Log::error("RoadSortLevel: no RoadLevelMapGenerator below the level", this);
        return "nothing";
    }
    const int tutorials = int(refs->tutorialLevelDefinitions.size());
    // loadLayout() passes only indices from 1 up, so this branch implies at least one tutorial and
    // the modulo has a valid count.
    if (d <= tutorials) {
        levelType = LevelType::Tutorial;
        RoadLevelDefinition* definition =
            refs->tutorialLevelDefinitions[size_t(modulo(d - 1, tutorials))].get();
        // A missing record does not count as refused, so buildBoards() tries once more.
        if (!definition) return "a missing tutorial";
        if (definition->rejected) {
            refused = true;
            return definition->assetName();
        }
        engine::Log::info("Generating map for single board: " + definition->assetName(), this);
        maps->generateMapForSingleBoard(definition->layout);
        return definition->assetName();
    }
    const int cities = int(refs->cityDefinitions.size());
    if (cities == 0) {
        engine::Log::error(
            "RoadSortLevel: cityDefinitions is empty; level " + std::to_string(d) + " builds nothing", this);
        return "nothing";
    }
    // Has to stay the same calculation as in shouldBeBonusLevel().
    RoadMapDefinition* map = refs->cityDefinitions[size_t(modulo(d - tutorials - 1, cities))].get();
    RoadCityDefinition* cityDefinition = map ? map->city.get() : nullptr;
    if (!map) return "a missing city map";
    if (map->rejected) {
        refused = true;
        return map->resourcePath();
    }
    // Must be set before triggerBoardGeneration(), which takes the map to build from here.
    maps->savedMapReference = map;
    // A map without a city definition counts as a van city, so it is played at once without an
    // introduction.
    const CarBodyType body = cityDefinition ? cityDefinition->carBodyType : CarBodyType::Van;
    const std::string cityName =
        map->resourcePath() + (cityDefinition ? " (" + cityDefinition->name + ")" : "");
    if (body == CarBodyType::Van || RoadCityManager::isCarBodyUnlocked(body)) {
        levelType = LevelType::Regular;
        // Set only when the city itself is played, so the completion screen shows no city title
        // after a tutorial or an introduction.
        city = cityDefinition;
        maps->carBodyType = body;
        maps->triggerBoardGeneration();
        return cityName;
    }
    levelType = LevelType::Bonus;
    const int unlocks = int(refs->unlockCarBodyTypeLevelDefinitions.size());
    if (unlocks == 0) {
        engine::Log::error("RoadSortLevel: unlockCarBodyTypeLevelDefinitions is empty; level " +
                               std::to_string(d) + " builds nothing",
                           this);
        return "nothing";
    }
    // Success reloads the same stored index, which then plays the city.
    if (!gameObject().getComponent<ReloadLevelCompletionHandler>())
        gameObject().addComponent<ReloadLevelCompletionHandler>();
    // A second attempt finds the generator made by the first one here instead of adding another.
    VehicleIntroLevelGenerator* intro = getComponentInChildren<VehicleIntroLevelGenerator>(true);
    if (!intro)
        intro =
            PrefabUtils::newGameObjectWithComponent<VehicleIntroLevelGenerator>(&transform(), "VehicleIntro");
    intro->carBodyType = body;
    // The vehicle's enum value selects the record and wraps past the end: with four records, value
    // 5 takes record 1.
    RoadLevelDefinition* introDefinition =
        refs->unlockCarBodyTypeLevelDefinitions[size_t(modulo(int(body), unlocks))].get();
    if (introDefinition && introDefinition->rejected) {
        refused = true;
        return introDefinition->assetName();
    }
    // The vehicle and the definition must both be in place before generate() runs.
    intro->levelDefinition = introDefinition;
    intro->generate();
    return std::string("vehicle ") + carBodyTypeName(body) + " before " + cityName;
}

// Ends with a current board or with the level skipped. A template with neither a generator nor a
// board of its own falls through to buildContent(), which builds nothing, and so is skipped too.
void RoadSortLevel::buildBoards(int d) {
    // A template that carries its own board and no map generator plays that board.
    if (!getComponentInChildren<RoadLevelMapGenerator>()) {
        if (RoadSortBoard* own = board ? board.get() : getComponentInChildren<RoadSortBoard>()) {
            // Going through setBoard() gives the template's board its step report, its idle screen
            // and the listener call, as for any other board.
            if (own != board.get()) setBoard(own);
            engine::Log::info("Road level " + std::to_string(d) + ": the template's own board", this);
            return;
        }
    }
    bool refused = false;
    std::string built = buildContent(d, refused);
    // A refused record stays refused; a build that failed otherwise may find its way the second time.
    if (!board && !refused) {
        engine::Log::error("RoadSortLevel: level " + std::to_string(d) + " built no board; retrying once",
                           this);
        built = buildContent(d, refused);
    }
    // The board alone decides; the text in built only fills the log messages.
    if (!board) {
        engine::Log::error("RoadSortLevel: level " + std::to_string(d) +
                               (refused ? " plays the refused record " + built + "; skipping it"
                                        : std::string(" built no board again; skipping it")),
                           this);
        skipUnbuiltLevel();
        return;
    }
    engine::Log::info("Road level " + std::to_string(d) + ": " + typeName(levelType) + " " + built, this);
}

void RoadSortLevel::skipUnbuiltLevel() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // Reported as skipped, never as completed: nothing was played. The stored index only moves on.
    game->handleLevelSkipped();
    game->handleAdvanceLevel(true, true, false, false, nullptr);
}

// Made on first use and kept in the registry, so the levels share one material and a change to its
// colour shows on every obstacle that uses it. Null without a registry.
std::shared_ptr<engine::Material> RoadSortLevel::obstacleMaterial() const {
    RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!refs) return nullptr;
    if (!refs->obstacleMaterial) {
        refs->obstacleMaterial = engine::Material::create("Standard", "Road Obstacle");
        refs->obstacleMaterial->setColor({0.55f, 0.56f, 0.6f, 1});
    }
    return refs->obstacleMaterial;
}

// Creates a hand hint under the level for the given roads of the board; null when the board has no
// generation record. The hint's four lists run in parallel, with one entry per requested road.
engine::GameObject* RoadSortLevel::createDrawPathHint(RoadSortBoard& forBoard,
                                                      const std::vector<size_t>& roads) {
    const BoardGenerationRecord* meta = forBoard.levelMeta.get();
    if (!meta) return nullptr;
    auto* hint = PrefabUtils::newGameObjectWithComponent<RoadDrawPathHint>(&transform(), "HandHint");
    hint->board = &forBoard;
    for (size_t i : roads) {
        // An index past the end of a list yields null, and below an empty path, instead of being
        // left out. Skipping it would shift the later entries and pair a road with another road's
        // goal.
        auto entry = [i](const auto& list) { return i < list.size() ? list[i].get() : nullptr; };
        hint->pathGroups.emplace_back(dynamic_cast<DrawablePathGroup*>(entry(meta->pathGroups)));
        hint->pathGoals.emplace_back(dynamic_cast<PathAgentGoal*>(entry(meta->pathGoals)));
        hint->pathVisualizers.emplace_back(dynamic_cast<PathVisualizer*>(entry(meta->pathVisualizers)));
        hint->solutionPaths.push_back(i < meta->solutionPaths.size() ? meta->solutionPaths[i]
                                                                     : std::vector<IntVec2>{});
    }
    return &hint->gameObject();
}

// Searches below the level instead of keeping a handle, so a hint destroyed elsewhere needs no
// notice here. The cast only meets the parameter type of findAll().
bool RoadSortLevel::isDrawPathHintShown() const {
    std::vector<RoadDrawPathHint*> found;
    TransformUtils::findAll<RoadDrawPathHint>(const_cast<engine::Transform*>(&transform()), found, 5, false);
    return !found.empty();
}

void RoadSortLevel::loadLayout() {
    // Comes before the zoom below, so the camera values saved are those from before this level
    // touched them.
    borrowCamera();
    // The road family's own place: on the main road the definition names it.
    const int d = getFamilyLevelIndex();
    if (d > 0) buildBoards(d);
    // Every road level hides the globe's light and opens with a zoom in to the board.
    if (MenuCameraLight* light = MenuCameraLight::Instance()) light->setVisible(false);
    if (RoadCamera* roadCamera = RoadCamera::Instance())
        roadCamera->setOrtho(kOpenZoomExtraSize, kOpenZoomSeconds, true, true, 0.0f);
    // The first level of the family shows its hint at once. The board is checked because
    // buildBoards() may have skipped the level.
    if (d == 1 && board) board->showHint(false, 0.0f);
}

void RoadSortLevel::handleLevelCompleteContinueClick() {
    // A repeated click replaces the pending task, so the level does not advance twice.
    continueTask_.stop();
    continueTask_ = startTask(doHandleLevelCompleteContinueClick());
}

// Goes straight on when the next level is a tutorial: with three tutorials, finishing level 2
// leads directly to level 3, while finishing level 3 leads to the globe first.
engine::Task RoadSortLevel::doHandleLevelCompleteContinueClick() {
    // A road level of another sequence goes on with that sequence; only the road family's own goes to the
    // globe.
    if (isTutorial(getFamilyLevelIndex() + 1) || playsOutsideItsFamily()) {
        // The transition is handed over as a callback that captures nothing, so it does not depend
        // on this level still existing when it runs.
        RoadFeatureManager::tryInterceptLevelAdvancement([] {
            if (GameManager* game = GameManager::Instance())
                game->transitionToNextLevel(true, false, nullptr, nullptr);
        });
        co_return;
    }
    if (RoadCamera* roadCamera = RoadCamera::Instance())
        roadCamera->setOrtho(kCloseZoomExtraSize, kCloseZoomSeconds, true, false, 0.0f);
    // The zoom goes on under the transition.
    co_await engine::waitSeconds(kCloseZoomWait);
    RoadFeatureManager::tryInterceptLevelAdvancement([] {
        GameManager* game = GameManager::Instance();
        // Looked up when the callback runs; without a registry, null is passed in place of the
        // globe level.
        const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
        if (game)
            game->transitionToNextLevel(true, false, refs ? refs->menuLevelDefinition.get() : nullptr,
                                        nullptr);
    });
}

void RoadSortLevel::start() {
    BoardLevel::start();
    // Only a fallback: a board already chosen stays. The handle is set directly, so this causes no
    // step report, idle screen or listener call.
    if (!board) board = getComponentInChildren<RoadSortBoard>();
    // Must come before the projection is changed in the next step; it does nothing if loadLayout()
    // has already called it.
    borrowCamera();
    if (engine::Camera* camera = engine::Camera::main()) camera->orthographic = true;
    Common::ColorTypeHelper::resetTints();
}

// Remembers the camera's projection and size when the level plays in another sequence, for
// onDestroy() to restore. Only the first call counts, even if it borrows nothing: a later one
// would save the values this level has set itself.
void RoadSortLevel::borrowCamera() {
    if (std::exchange(cameraBorrowChecked_, true) || !playsOutsideItsFamily()) return;
    if (engine::Camera* camera = engine::Camera::main()) {
        borrowedCamera_ = camera;
        cameraWasOrthographic_ = camera->orthographic;
        cameraOrthographicSize_ = camera->orthographicSize;
    }
}

void RoadSortLevel::onDestroy() {
    BoardLevel::onDestroy();
    // Empty when nothing was borrowed or the camera has gone, and then there is nothing to
    // restore.
    if (engine::Camera* camera = borrowedCamera_.get()) {
        camera->orthographic = cameraWasOrthographic_;
        camera->orthographicSize = cameraOrthographicSize_;
    }
}

LevelCompleteScreen* RoadSortLevel::showLevelCompleteUi() {
    LevelCompleteScreen* screen = BoardLevel::showLevelCompleteUi();
    auto* roadScreen = dynamic_cast<RoadLevelCompleteUI*>(screen);
    if (roadScreen && city) roadScreen->showCityTitle(city->name + "\nComplete!", 1.0f);
    return screen;
}

bool RoadSortLevel::finishLevelWithSuccess() {
    // Marked while the board is still current, because handleFinished() clears it. The mark is
    // made whatever the base class then returns.
    if (RoadSortBoard* current = board.get()) current->markCompleted();
    return BoardLevel::finishLevelWithSuccess();
}

bool RoadSortLevel::finishLevelWithFailure() {
    // When the base class turns the failure down, the level goes on and the cars must keep moving.
    if (!BoardLevel::finishLevelWithFailure()) return false;
    for (const auto& p : entrancePoints)
        if (p) p->stopCars();
    return true;
}

void RoadSortLevel::handleFinished() {
    BoardLevel::handleFinished();
    // Clearing the board reports its step as complete, switches it off, removes the idle screen
    // and tells the listeners that no board is left.
    setBoard(nullptr);
}

void RoadSortLevel::playBoosterWidget(BoardBoosterWidget widget, engine::Vector3 position) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!refs) return;
    const engine::GameObject* prefab =
        (widget == BoardBoosterWidget::Brush ? refs->brushWidget : refs->hammerWidget).get();
    if (!prefab) return;
    engine::GameObject* instance = PrefabUtils::instantiatePrefab(*prefab, &transform());
    instance->transform().setPosition(position);
    // A prefab without a BoosterWidget on its root is still placed, but no strike is played.
    if (auto* strike = instance->getComponent<BoosterWidget>()) strike->smash(true);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadSortLevel)
