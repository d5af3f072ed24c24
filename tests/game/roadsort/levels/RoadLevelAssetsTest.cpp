// Authored road records that cannot be played, written to a content folder and loaded the way the road
// level loads them: each is refused at load with one error naming its file and field, and the level that
// would play it builds nothing and is skipped; a sound record loads unchanged and plays.
#include "game/roadsort/levels/RoadLevelAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/LevelDefinition.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RoadBoardGenerator.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/RoadScene.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"

namespace {

using nlohmann::json;
using RoadSort::RoadSortLevel;

// Grid cells are stored in the records as objects with x and y, not as pairs, so replacements have
// to take this form.
json cell(int x, int y) {
    return {{"x", x}, {"y", y}};
}

// A shipped content file, read from the source tree's content folder.
json shipped(const std::string& resourcePath) {
    // Reads the configured folder directly, since the temporary folder holds just the copied
    // records. If the file is missing, parse throws on the empty stream and the test stops there
    // instead of going on with an empty record.
    std::ifstream in(engine::ContentRoot::configuredFolder() / (resourcePath + ".json"));
    return json::parse(in);
}

// A temporary content folder holding copies of the shipped records these tests build on.
class AuthoredRoadContent {
  public:
    // The member content_ already exists when this body runs, so the copies go straight into it.
    // Records outside this list, such as tutorial_5 or city_2, have to be written by the test that
    // needs them.
    AuthoredRoadContent() {
        for (const char* path :
             {"roadsort/tutorial_2", "roadsort/map_1", "roadsort/city_1",
              "templates/roadsort/environment_harborview", "roadsort/harborview_captain_coat",
              "roadsort/harborview_captain_hat", "templates/roadsort/captain_hat", "levels/level_index"})
            write(path, shipped(path));
    }
    // Has to be called before the level that plays the record is built, as that is when the record
    // gets loaded.
    void write(const std::string& resourcePath, const json& record) const {
        content_.write(resourcePath, record.dump(1));
    }

  private:
    gametest::TempContent content_;
};

// The road level's map generators with the given records as the tutorials and cities.
struct RoadRecords {
    // Tutorials come first in the play order and cities follow. With two tutorials, display index
    // 1 is the first tutorial and 3 the first city; with one tutorial the first city is already at
    // 2.
    explicit RoadRecords(const std::vector<std::string>& tutorials, const std::vector<std::string>& cities) {
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        for (const std::string& t : tutorials)
            refs->tutorialLevelDefinitions.emplace_back(t);
        for (const std::string& c : cities)
            refs->cityDefinitions.emplace_back(c);
    }
    RoadSort::RoadSortPrefRefs* refs = nullptr;
};

// Puts the three generators on a child object, where the tests find the map generator again
// through the level's children. Both the levels built by hand and the level template of the
// running game use this.
void addMapGenerators(engine::GameObject& root) {
    engine::GameObject* maps = engine::GameObject::create("Maps", &root.transform());
    maps->addComponent<RoadSort::RoadLevelMapGenerator>();
    maps->addComponent<RoadSort::RoadBoardGenerator>();
    maps->addComponent<RoadSort::NumberlinkLevelGenerator>();
}

// The road level at `displayIndex`, its content built as its start builds it.
RoadSortLevel* buildLevel(int displayIndex) {
    auto* root = engine::GameObject::create("Level " + std::to_string(displayIndex));
    auto* definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
    // Has to be set before loadLayout, because the index decides which record the level plays. It
    // counts from 1.
    definition->playableGlobalLevelIndex = displayIndex;
    auto* level = root->addComponent<RoadSortLevel>();
    level->levelDefinition = definition;
    addMapGenerators(*root);
    // Called directly instead of waiting for a frame, so the board, or its absence, can be checked
    // as soon as this function returns.
    level->loadLayout();
    return level;
}

// One damaged record: a label for the failure trace, the edit, and the place that the loader must
// name. The edit is applied to a fresh copy of a sound record, so it is the sole reason for the
// refusal.
struct Case {
    const char* what;
    // The place edited and the place named can differ. Adding (5,2) to path 1 is reported at cell
    // 1 of path 2, because path 1 is read first and holds the cell by then. Removing cell 2 of
    // path 1 leaves (1,2) next to (3,2), and the jump is found at the new cell 2.
    std::function<void(json&)> change;
    // The JSON path the error names.
    const char* field;
};

// Returns a reference into the record, so edits change it in place. The non-const index operator
// inserts a missing key instead of failing, so a misspelt key in a case would add a member and
// leave the record sound.
json& layoutOf(json& record) {
    return record["fields"]["layout"];
}
// Map 1 has segments 0 and 1. As an example of an edit, moving the 6 wide board of segment 1 from
// x 4 to x 5 makes it end at 11, past the segment's width of 10.
json& segment(json& record, int index) {
    return record["fields"]["map"]["segments"][size_t(index)];
}

// Changes to the shipped tutorial 5: a 6 x 6 board, four roads (0: (0,0)..(5,0); 1: (0,2)..(4,2);
// 2: (5,1)..(5,5); 3: (0,4),(1,4),(2,4),(3,4),(3,5)) and a pedestrian at (1,1) picked up by road 0.
const std::vector<Case> kLayoutCases{
    {"board width INT_MAX", [](json& r) { layoutOf(r)["boardSize"]["x"] = INT_MAX; },
     "/fields/layout/boardSize/x"},
    {"board height 0", [](json& r) { layoutOf(r)["boardSize"]["y"] = 0; }, "/fields/layout/boardSize/y"},
    {"board wider than a board can be",
     [](json& r) { layoutOf(r)["boardSize"]["x"] = RoadSort::BoardLayoutDefinition::kMaxBoardSide + 1; },
     "/fields/layout/boardSize/x"},
    {"a cell off the board", [](json& r) { layoutOf(r)["paths"][2]["cells"].push_back(cell(5, 6)); },
     "/fields/layout/paths/2/cells/5"},
    {"a cell at INT_MIN", [](json& r) { layoutOf(r)["paths"][0]["cells"][0] = cell(INT_MIN, 0); },
     "/fields/layout/paths/0/cells/0"},
    {"a path that jumps a cell", [](json& r) { layoutOf(r)["paths"][1]["cells"].erase(2); },
     "/fields/layout/paths/1/cells/2"},
    {"a path that turns diagonally", [](json& r) { layoutOf(r)["paths"][1]["cells"][4] = cell(4, 3); },
     "/fields/layout/paths/1/cells/4"},
    {"overlapping paths", [](json& r) { layoutOf(r)["paths"][1]["cells"].push_back(cell(5, 2)); },
     "/fields/layout/paths/2/cells/1"},
    {"a path through itself",
     [](json& r) {
         json& cells = layoutOf(r)["paths"][3]["cells"];
         // (2,5) is free and next to the path's last cell (3,5), so this step is legal and becomes
         // cell 5.
         cells.push_back(cell(2, 5));
         // (2,4) is already cell 2 of the same path, so the repeat is reported at its second
         // occurrence, cell 6.
         cells.push_back(cell(2, 4));
     },
     "/fields/layout/paths/3/cells/6"},
    {"an empty path", [](json& r) { layoutOf(r)["paths"][2]["cells"] = json::array(); },
     "/fields/layout/paths/2/cells"},
    {"a pedestrian index past the roads",
     [](json& r) { layoutOf(r)["pedestrians"][0]["pickUpPathIndex"] = 4; },
     "/fields/layout/pedestrians/0/pickUpPathIndex"},
    {"a negative pedestrian index", [](json& r) { layoutOf(r)["pedestrians"][0]["pickUpPathIndex"] = -1; },
     "/fields/layout/pedestrians/0/pickUpPathIndex"},
    {"a pedestrian index INT_MAX",
     [](json& r) { layoutOf(r)["pedestrians"][0]["pickUpPathIndex"] = INT_MAX; },
     "/fields/layout/pedestrians/0/pickUpPathIndex"},
    {"a pedestrian without cells",
     [](json& r) { layoutOf(r)["pedestrians"][0]["path"]["cells"] = json::array(); },
     "/fields/layout/pedestrians/0/path/cells"},
    {"a pedestrian on a road",
     [](json& r) { layoutOf(r)["pedestrians"][0]["path"]["cells"][0] = cell(0, 0); },
     "/fields/layout/pedestrians/0/path/cells/0"},
};

// Changes to the shipped map 1: one column of two 10 x 8 segments; the first board a hand-made 5 x 5
// layout at (0, 1), the second a generated 6 x 6 board at (4, 9).
const std::vector<Case> kMapCases{
    {"board position x INT_MAX", [](json& r) { segment(r, 1)["board"]["position"]["x"] = INT_MAX; },
     "/fields/map/segments/1/board/position/x"},
    {"board position y INT_MAX", [](json& r) { segment(r, 1)["board"]["position"]["y"] = INT_MAX; },
     "/fields/map/segments/1/board/position/y"},
    {"board position x INT_MIN", [](json& r) { segment(r, 0)["board"]["position"]["x"] = INT_MIN; },
     "/fields/map/segments/0/board/position/x"},
    {"a board past its segment", [](json& r) { segment(r, 1)["board"]["position"]["x"] = 5; },
     "/fields/map/segments/1/board/position/x"},
    {"board size INT_MAX", [](json& r) { segment(r, 1)["board"]["size"]["y"] = INT_MAX; },
     "/fields/map/segments/1/board/size/y"},
    {"segment size INT_MAX", [](json& r) { r["fields"]["map"]["segmentSize"]["x"] = INT_MAX; },
     "/fields/map/segmentSize/x"},
    {"segment rows INT_MAX", [](json& r) { r["fields"]["map"]["segmentGrid"]["y"] = INT_MAX; },
     "/fields/map/segmentGrid/y"},
    {"grid size INT_MAX", [](json& r) { r["fields"]["map"]["gridSize"]["y"] = INT_MAX; },
     "/fields/map/gridSize/y"},
    {"segment origin INT_MAX", [](json& r) { segment(r, 1)["positionOnGrid"]["y"] = INT_MAX; },
     "/fields/map/segments/1/positionOnGrid/y"},
    {"two segments at one coordinate", [](json& r) { segment(r, 1)["coord"] = cell(0, 0); },
     "/fields/map/segments/1/coord"},
    {"a hand-made layout's cell off its board",
     [](json& r) { segment(r, 0)["board"]["layout"]["paths"][1]["cells"][3] = cell(2, 5); },
     "/fields/map/segments/0/board/layout/paths/1/cells/3"},
    {"a hand-made layout of another size",
     [](json& r) { segment(r, 0)["board"]["layout"]["boardSize"]["x"] = INT_MAX; },
     "/fields/map/segments/0/board/layout/boardSize"},
};

// Settings and content are declared before the engine, so they are in place when it starts and
// outlast it when the fixture is destroyed.
class RoadRecordRefusalTest : public ::testing::Test {
  protected:
    // Joins the error lines logged since the last clear, one per line. Comparing the result with
    // an empty string makes a failing test print the errors themselves.
    std::string errors() const {
        std::string out;
        for (const engine::LogLine& line : log.lines())
            if (line.level == engine::LogLevel::Error) out += line.text + "\n";
        return out;
    }

    gametest::TempSettings settings;
    AuthoredRoadContent content;
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(RoadRecordRefusalTest, AnUnplayableTutorialIsRefusedNamingFileAndFieldAndBuildsNothing) {
    const json base = shipped("roadsort/tutorial_5");
    for (size_t i = 0; i < kLayoutCases.size(); ++i) {
        const Case& c = kLayoutCases[i];
        SCOPED_TRACE(c.what);
        // A path for each case, so the error text searched for cannot match the record of another
        // case.
        const std::string path = "roadsort/refused_tutorial_" + std::to_string(i);
        json record = base;
        c.change(record);
        content.write(path, record);
        // The refused record comes first, so display index 1 plays it. The tutorial and the map
        // after it are sound, which leaves the edited record as the one source of errors.
        RoadRecords records({path, "roadsort/tutorial_2"}, {"roadsort/map_1"});
        // Needed for the exact count below, which must cover this case's build and nothing
        // earlier.
        log.clear();
        RoadSortLevel* level = buildLevel(1);
        EXPECT_EQ(level->board.get(), nullptr);
        // The text ": expected" right after the field makes the match exact: an error at a deeper
        // place, such as boardSize/x when boardSize is meant, would not count.
        EXPECT_EQ(log.count(path + ".json: " + c.field + ": expected"), 1u)
            << "one error naming file and field";
        EXPECT_TRUE(
            log.containsLevel(engine::LogLevel::Error, "plays the refused record " + path + "; skipping it"));
        EXPECT_FALSE(log.contains("retrying once")) << "a refused record is not built again";
        // Loading a refused record still returns an object instead of null. Callers have to look
        // at `rejected`; the layout is emptied, so none of the unplayable data remains in it.
        auto* definition = engine::Resources::load<RoadSort::RoadLevelDefinition>(path);
        ASSERT_NE(definition, nullptr);
        EXPECT_TRUE(definition->rejected);
        EXPECT_TRUE(definition->layout.empty());
        // Level and record lists are removed and a frame is run before the next case creates its
        // own, so the next level does not find the lists of this one.
        engine::destroy(&level->gameObject());
        engine::destroy(&records.refs->gameObject());
        engine.runFrames(1, 1.0f / 60.0f);
    }
}

TEST_F(RoadRecordRefusalTest, AnUnbuildableCityMapIsRefusedNamingFileAndFieldAndBuildsNothing) {
    const json base = shipped("roadsort/map_1");
    for (size_t i = 0; i < kMapCases.size(); ++i) {
        const Case& c = kMapCases[i];
        SCOPED_TRACE(c.what);
        const std::string path = "roadsort/refused_map_" + std::to_string(i);
        json record = base;
        c.change(record);
        content.write(path, record);
        // With a single tutorial, the city under test is at display index 2.
        RoadRecords records({"roadsort/tutorial_2"}, {path});
        log.clear();
        RoadSortLevel* level = buildLevel(2);
        EXPECT_EQ(level->board.get(), nullptr);
        EXPECT_EQ(log.count(path + ".json: " + c.field + ": expected"), 1u)
            << "one error naming file and field";
        EXPECT_TRUE(
            log.containsLevel(engine::LogLevel::Error, "plays the refused record " + path + "; skipping it"));
        // The generator itself is present, so an empty list means that it built nothing. Several
        // cases damage segment 1 alone, and even then the sound board of segment 0 is not built: a
        // map is refused as a whole.
        auto* maps = level->getComponentInChildren<RoadSort::RoadLevelMapGenerator>();
        ASSERT_NE(maps, nullptr);
        EXPECT_TRUE(maps->boards.empty());
        auto* map = engine::Resources::load<RoadSort::RoadMapDefinition>(path);
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->rejected);
        engine::destroy(&level->gameObject());
        engine::destroy(&records.refs->gameObject());
        engine.runFrames(1, 1.0f / 60.0f);
    }
}

// The counterpart of the refusal tests: the same two base records without an edit. If these were
// refused as well, the cases above would prove nothing about their edits.
TEST_F(RoadRecordRefusalTest, SoundRecordsLoadUnchangedAndPlay) {
    const json tutorial = shipped("roadsort/tutorial_5");
    content.write("roadsort/sound_tutorial", tutorial);
    content.write("roadsort/sound_map", shipped("roadsort/map_1"));
    RoadRecords records({"roadsort/sound_tutorial"}, {"roadsort/sound_map"});
    log.clear();

    RoadSortLevel* level = buildLevel(1);
    EXPECT_EQ(errors(), "");
    ASSERT_NE(level->board.get(), nullptr);
    auto* definition = engine::Resources::load<RoadSort::RoadLevelDefinition>("roadsort/sound_tutorial");
    ASSERT_NE(definition, nullptr);
    EXPECT_FALSE(definition->rejected);
    // The expected values are taken from the authored JSON rather than repeated here, so the
    // comparison shows that loading changed no size, path or cell.
    const json& authored = tutorial["fields"]["layout"];
    const RoadSort::BoardLayoutDefinition& layout = definition->layout;
    EXPECT_EQ(layout.boardSize, (IntVec2{authored["boardSize"]["x"], authored["boardSize"]["y"]}));
    // Has to stop the test on a mismatch, because the loop below indexes the authored paths by the
    // loaded ones.
    ASSERT_EQ(layout.paths.size(), authored["paths"].size());
    for (size_t i = 0; i < layout.paths.size(); ++i) {
        std::vector<IntVec2> cells;
        for (const json& c : authored["paths"][i]["cells"])
            cells.push_back({c["x"], c["y"]});
        EXPECT_EQ(layout.paths[i].cells, cells) << "path " << i;
    }
    ASSERT_EQ(layout.pedestrians.size(), 1u);
    EXPECT_EQ(layout.pedestrians[0].path.cells, (std::vector<IntVec2>{{1, 1}}));
    EXPECT_EQ(layout.pedestrians[0].pickUpPathIndex, 0);

    // The log is not cleared in between, so the error check that follows covers the tutorial and
    // the city together.
    RoadSortLevel* city = buildLevel(2);
    EXPECT_EQ(errors(), "");
    EXPECT_NE(city->board.get(), nullptr);
    auto* maps = city->getComponentInChildren<RoadSort::RoadLevelMapGenerator>();
    ASSERT_NE(maps, nullptr);
    // One board for each of the map's two segments, the hand-made and the generated one.
    EXPECT_EQ(maps->boards.size(), 2u);
}

// In a running game: the level of a refused record is skipped at once, reported as skipped and never as
// completed, and the stored index only moves on, to the next record that can be played.
TEST(RoadRecordRefusalGameTest, ARefusedTutorialOrCityIsSkippedNeverCompletedAndTheIndexMovesOn) {
    AuthoredRoadContent content;
    json refused = shipped("roadsort/tutorial_5");
    // One bad field is enough to refuse a record; the single cases are covered by the tests above,
    // and here the interest is in what the running game does next.
    layoutOf(refused)["boardSize"]["x"] = INT_MAX;
    content.write("roadsort/refused_tutorial", refused);
    json refusedMap = shipped("roadsort/map_1");
    segment(refusedMap, 1)["board"]["position"]["x"] = INT_MAX;
    content.write("roadsort/refused_map", refusedMap);
    // A city of the Police car, whose level would introduce the car first were the map not refused.
    json refusedPoliceMap = shipped("roadsort/map_2");
    refusedPoliceMap["fields"]["map"]["segmentGrid"]["x"] = INT_MAX;
    content.write("roadsort/refused_police_map", refusedPoliceMap);
    // The shared content has just city_1, so the second city's record is added beside the map.
    content.write("roadsort/city_2", shipped("roadsort/city_2"));
    // `stored` is the index the game starts from, and `firstCity` the map that stands at index 3,
    // right after the two tutorials.
    struct Step {
        int stored;
        const char* firstCity;
    };
    // Two tutorials, the first refused; then a refused city and map 1.
    for (const Step step : {Step{1, "roadsort/map_1"}, Step{3, "roadsort/refused_map"},
                            Step{3, "roadsort/refused_police_map"}}) {
        const int stored = step.stored;
        SCOPED_TRACE(std::to_string(stored) + " " + step.firstCity);
        gametest::RoadScene scene{8};
        gametest::ScopedTemplate roadLevel{"tests/roadsort/road_level", [](engine::GameObject& root) {
                                               root.addComponent<RoadSortLevel>();
                                               addMapGenerators(root);
                                           }};
        // All eight levels use the same template, so what a level plays depends on its index
        // alone.
        scene.levelPaths.assign(8, roadLevel.path());
        // Index 1 is the refused tutorial, 2 a sound one, 3 the step's first city and 4 map 1.
        // Starting at 1 must therefore end on 2, and starting at 3 on 4.
        RoadRecords records({"roadsort/refused_tutorial", "roadsort/tutorial_2"},
                            {step.firstCity, "roadsort/map_1"});
        scene.start(stored);
        // Looked up anew on each call, because skipping replaces the loaded level and a kept
        // pointer would refer to the old one. The result is null while no road level is loaded.
        auto level = [&] { return dynamic_cast<RoadSortLevel*>(scene.loaded()); };
        // Runs frames until the following level is loaded, but at most 400, so a level that is not
        // skipped leads to a failed check instead of an endless loop.
        for (int k = 0; k < 400 && !(level() && level()->getDisplayLevelIndex() == stored + 1); ++k)
            scene.frames(1);
        ASSERT_TRUE(scene.runUntilStarted());
        // Exactly one further: the refused record is passed over, and the sound one after it is
        // not.
        EXPECT_EQ(scene.storedIndex(), stored + 1);
        ASSERT_NE(level(), nullptr);
        EXPECT_EQ(level()->getDisplayLevelIndex(), stored + 1);
        EXPECT_NE(level()->board.get(), nullptr) << "the next record plays";
        EXPECT_FALSE(level()->isFinished());
        const std::vector<std::string> events = scene.takeEvents();
        auto reported = [&](const std::string& event) {
            // Events are recorded with the prefix "first ", so for a stored index of 3 the skip is
            // looked up as "first skipped 3".
            return std::find(events.begin(), events.end(), "first " + event) != events.end();
        };
        EXPECT_TRUE(reported("skipped " + std::to_string(stored))) << ::testing::PrintToString(events);
        // Skipping advances the index just as completing would, so the event is what tells the two
        // apart.
        EXPECT_FALSE(reported("completed " + std::to_string(stored))) << ::testing::PrintToString(events);
        EXPECT_TRUE(reported("started " + std::to_string(stored + 1))) << ::testing::PrintToString(events);
    }
}

}  // namespace
