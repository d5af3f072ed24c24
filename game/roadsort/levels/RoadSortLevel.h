// The road-sorting level: turns its place in the road family's sequence (its definition's familyLevelIndex on
// another sequence such as the main road, else its display index) into a tutorial board, a city map or a
// vehicle-introduction level, holds the board being played and the car entrance points, answers drawing
// permission and road order, and turns board and entrance completion into success.
#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class CarEntrancePoint;
class DrawablePath;
class RoadCityDefinition;
class RoadIdleUI;

class RoadSortLevel : public BoardLevel {
    PP_TYPE_NAMED(RoadSortLevel, BoardLevel, "RoadSort.RoadSortLevel")
  public:
    enum class LevelType { Unknown = 0, Regular = 1, Tutorial = 2, Bonus = 3 };

    bool isRoadSortLevel() const override { return true; }

    // World height of the first entrance road's drawer; each later one lies kRoadStep above.
    static constexpr float kFirstRoadHeight = -0.17f;
    static constexpr float kRoadStep = 0.02f;

    static void describe(engine::TypeBuilder<RoadSortLevel>& t) {
        t.field("levelType", &RoadSortLevel::levelType)
            .field("board", &RoadSortLevel::board)
            .field("roadOffsetY", &RoadSortLevel::roadOffsetY);
    }

    // In registration order, which is the stacking order of their roads (later = higher).
    std::vector<engine::Handle<CarEntrancePoint>> entrancePoints;
    engine::Handle<RoadSortBoard> board;
    // Set once every entrance road is complete and the cars have started.
    bool simulating = false;
    engine::Handle<RoadCityDefinition> city;
    LevelType levelType = LevelType::Unknown;
    // Height above the board of roads and agents.
    float roadOffsetY = 0.25f;
    // The idle-mode screen while the current board is generated road by road; none otherwise.
    engine::Handle<RoadIdleUI> idleUi;

    // Each level opens from the playable camera size plus this, over kOpenZoomSeconds.
    static constexpr float kOpenZoomExtraSize = 6.0f;
    static constexpr float kOpenZoomSeconds = 1.5f;
    // Continuing to the globe starts a zoom out to the playable size plus this, over kCloseZoomSeconds,
    // and goes on kCloseZoomWait later.
    static constexpr float kCloseZoomExtraSize = 4.0f;
    static constexpr float kCloseZoomSeconds = 1.5f;
    static constexpr float kCloseZoomWait = 0.25f;

    // Told the board entered (none when the level leaves its last one) and each board completed.
    engine::Event<RoadSortBoard*> boardChangeListeners;

    // Also before the layout is built (the HUD asks when it starts): the index that introduces a vehicle.
    bool isBonusLevel() const override {
        return levelType == LevelType::Bonus || (levelType == LevelType::Unknown && shouldBeBonusLevel());
    }
    bool isTutorialLevel() const { return levelType == LevelType::Tutorial; }
    // The stored 1-based index is one of the tutorials.
    static bool isTutorial(int levelIndex);
    // The city at this index plays a vehicle introduction first; asked anew each time.
    bool shouldBeBonusLevel() const;
    bool shouldAvoidSendingAnalytics() override { return shouldBeBonusLevel(); }

    // Leaves the current board and enters `b` (also when it is the same one), reporting level steps of a
    // changed board; the only caller of RoadSortBoard::setActive.
    void setBoard(RoadSortBoard* b);
    RoadSortBoard* getBoard() const override { return board.get(); }
    // Instantiates the brush or hammer template of the registry at `position` and starts its smash.
    void playBoosterWidget(BoardBoosterWidget widget, engine::Vector3 position) override;
    void handleBoardComplete(RoadSortBoard* b) override { boardChangeListeners.invoke(b); }

    void registerCarEntrancePoint(CarEntrancePoint* point) override;
    void popRoadToTop(CarEntrancePoint* point) override;
    void refreshRoadPositions();
    int getEntranceIndex(const CarEntrancePoint* point) const override;
    bool canDrawRoad(const CarEntrancePoint* point, IntVec2 cell) const;
    bool canDrawCarRoad(const CarEntrancePoint* point, IntVec2 cell) const override {
        return canDrawRoad(point, cell);
    }
    std::vector<Car*> getAllCarsWithinDistanceFromCell(IntVec2 cell, float towards,
                                                       float away) const override;
    const engine::GameObject* carTemplate() const override;
    const engine::GameObject* carEntranceViewTemplate() const override;
    const engine::GameObject* carExitViewTemplate() const override;
    const engine::GameObject* carExplosionTemplate() const override;
    // The seats of the bus's body (a CarBody in it).
    std::vector<engine::Transform*> carSeatsOf(const engine::GameObject& car) const override;
    // Roads may be drawn while the level's simulation is not running.
    bool canDrawRoad(const DrawablePath* part, IntVec2 cell) const override {
        (void)part;
        (void)cell;
        return !simulating;
    }
    const engine::GameObject* roadTargetViewTemplate() const override {
        const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
        return refs ? refs->roadTargetView.get() : nullptr;
    }
    const engine::GameObject* coinVisualTemplate() const override {
        const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
        return refs ? refs->coinVisual.get() : nullptr;
    }
    std::shared_ptr<engine::Material> obstacleMaterial() const override;
    engine::GameObject* createDrawPathHint(RoadSortBoard& board, const std::vector<size_t>& roads) override;
    bool isDrawPathHintShown() const override;
    bool areAllPathsComplete() const;
    void handlePathChanged(CarEntrancePoint* point) override;
    void handleCarEntranceCompleted(CarEntrancePoint* point) override;
    float getRoadOffsetY() const { return roadOffsetY; }
    void setRoadOffsetY(float value) { roadOffsetY = value; }

    // Builds the level's content from its family index; a build that leaves no board is retried once,
    // then the level is skipped. A record refused at load (a tutorial, a city map, a vehicle introduction)
    // is skipped at once.
    void loadLayout();
    // The next tutorial, or the globe once the tutorials are done (after a zoom out); a feature
    // promotion may come first.
    void handleLevelCompleteContinueClick();

    void startLevel() override { loadLayout(); }
    bool finishLevelWithSuccess() override;
    // A city level's screen shows the city's name.
    LevelCompleteScreen* showLevelCompleteUi() override;
    bool finishLevelWithFailure() override;
    void handleFinished() override;

  protected:
    // The first board below the level becomes the current one; the camera turns orthographic and the
    // colour tints are cleared.
    void start() override;
    // On another sequence (the main road) the camera's projection is given back as the level found it: the
    // levels after it frame the scene's perspective camera.
    void onDestroy() override;

  private:
    // One build attempt; the text names what was built, for the log. `refused` is set when the record to
    // build was refused at load, and nothing is built.
    std::string buildContent(int displayIndex, bool& refused);
    // The board content for the index, retried once and skipped when it leaves no board.
    void buildBoards(int displayIndex);
    // Moves the stored index past a level that built no board, reporting it skipped (not completed).
    void skipUnbuiltLevel();
    engine::Task doHandleLevelCompleteContinueClick();
    engine::TaskHandle continueTask_;
    // Remembers the camera's projection once, before the level first changes it (its start or its layout).
    void borrowCamera();
    bool cameraBorrowChecked_ = false;
    engine::Handle<engine::Camera> borrowedCamera_;  // set on another sequence only
    bool cameraWasOrthographic_ = false;
    float cameraOrthographicSize_ = 0.0f;
};

}  // namespace RoadSort

PP_ENUM(RoadSort::RoadSortLevel::LevelType, {RoadSort::RoadSortLevel::LevelType::Unknown, "Unknown"},
        {RoadSort::RoadSortLevel::LevelType::Regular, "Regular"},
        {RoadSort::RoadSortLevel::LevelType::Tutorial, "Tutorial"},
        {RoadSort::RoadSortLevel::LevelType::Bonus, "Bonus"})
