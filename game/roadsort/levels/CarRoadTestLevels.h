// The car-road mechanic's test levels: each a level template built in code under
// "levels/car_road_tests/level_N" from the record "levels/car_road_tests/board_N" (a CarRoadLevelRecord).
// A record gives the board's size (the grid is the board) and per entrance its colour, its bus count, its
// ramp (cells from outside the board to the entrance cell on its edge), its exit (the board cell before
// the gate, the exit cell outside, then the exit road) and a reference route from the entrance cell to
// the exit cell; and the stop signs and bus stops on the board. The template's CarRoadTestLayout lays it
// out when the level's life cycle begins.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/content/data_asset.h"
#include "engine/scene/field_codec.h"
#include "game/core/ColorType.h"
#include "game/core/LevelGenerateChildPlaceholdersAwareBehavior.h"
#include "game/roadsort/levels/BoardLayoutDefinition.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class RoadSortLevel;

struct CarRoadLayout {
    static constexpr int kMaxBoardSide = 12;
    static constexpr int kMaxEntrances = 4;
    static constexpr int kMaxBusCount = 12;
    static constexpr int kMaxWaiting = 9;
    // How far ramps and exits reach beyond the board.
    static constexpr int kMaxReach = 8;

    struct Entrance {
        Common::ColorType color = Common::ColorType::Unknown;
        int busCount = 1;
        std::vector<IntVec2> ramp;
        std::vector<IntVec2> exit;
        // Authoring data: a road the bot draws, entrance cell first, exit cell last.
        std::vector<IntVec2> route;
        static void describe(engine::StructBuilder<Entrance>& b);
    };
    struct StopSign {
        IntVec2 cell;
        // The grid direction it faces: buses driving that way stop.
        IntVec2 facing{0, 1};
        static void describe(engine::StructBuilder<StopSign>& b);
    };
    struct BusStop {
        IntVec2 cell;
        Common::ColorType color = Common::ColorType::Unknown;
        int waiting = 0;
        static void describe(engine::StructBuilder<BusStop>& b);
    };

    IntVec2 boardSize;
    std::vector<Entrance> entrances;
    std::vector<StopSign> stopSigns;
    std::vector<BusStop> busStops;

    // A layout that can be played: a board of 2 to kMaxBoardSide cells a side; 1 to kMaxEntrances
    // entrances of distinct known colours, each with 1 to kMaxBusCount buses, a ramp of three cells or more
    // off the board but its last, an exit of three cells or more whose first is on the board and the rest
    // off it, and a route of neighbours from the entrance cell over the board to the exit cell; ramps and
    // exits within kMaxReach of the board; stop signs on the board facing a grid direction; bus stops on
    // the board of an entrance's colour with 0 to kMaxWaiting pedestrians. The fault names the first field
    // that breaks this.
    RecordFault findFault() const;
    static void describe(engine::StructBuilder<CarRoadLayout>& b);
};

class CarRoadLevelRecord : public engine::DataAsset {
    PP_TYPE_NAMED(CarRoadLevelRecord, engine::DataAsset, "RoadSort.CarRoadLevelRecord")
  public:
    CarRoadLayout layout;
    // Set when the stored layout was refused at load; the layout is then left empty.
    bool rejected = false;

    static void describe(engine::TypeBuilder<CarRoadLevelRecord>& t) {
        t.field("layout", &CarRoadLevelRecord::layout);
    }

  protected:
    // A layout that cannot be played is refused here, naming the file and the field.
    void onLoaded() override;
};

class CarRoadTestLayout : public LevelGenerateChildPlaceholdersAwareBehavior {
    PP_TYPE_NAMED(CarRoadTestLayout, LevelGenerateChildPlaceholdersAwareBehavior,
                  "RoadSort.CarRoadTestLayout")
  public:
    engine::AssetRef<CarRoadLevelRecord> record;

    static void describe(engine::TypeBuilder<CarRoadTestLayout>& t) {
        t.field("record", &CarRoadTestLayout::record);
    }

    // Lays the record out under the level once; a refused or missing record lays nothing.
    void initialize() override;
    // Lays a sound layout out under the level and enters its board.
    static void layOut(RoadSortLevel& level, const CarRoadLayout& layout);
};

inline constexpr int kCarRoadTestSlots = 8;
std::string carRoadTestLevelPath(int number);
std::string carRoadTestRecordPath(int number);

// Registers the templates; a second call does nothing.
void registerCarRoadTestLevels();

}  // namespace RoadSort
