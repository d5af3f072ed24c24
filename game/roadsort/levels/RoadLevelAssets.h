// The data assets that carry road-sorting layouts: one board (tutorials, vehicle introductions), a city
// and a city's map. Read by the game, never written back.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/content/data_asset.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/levels/BoardLayoutDefinition.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/RoadLevelMap.h"
#include "game/roadsort/levels/agents/PedestrianAccessoryDefinition.h"
#include "game/ui/EmojiType.h"

namespace RoadSort {

class RoadLevelDefinition : public engine::DataAsset {
    PP_TYPE_NAMED(RoadLevelDefinition, engine::DataAsset, "RoadSort.RoadLevelDefinition")
  public:
    BoardLayoutDefinition layout;
    // Set when the stored layout was refused at load; the layout is then left empty.
    bool rejected = false;
    // The asset's name in logs: its resource path, or "(unnamed)" for one made in code.
    std::string assetName() const { return resourcePath().empty() ? "(unnamed)" : resourcePath(); }

    static void describe(engine::TypeBuilder<RoadLevelDefinition>& t) {
        t.field("layout", &RoadLevelDefinition::layout);
    }

  protected:
    // A layout that cannot be played (BoardLayoutDefinition::findFault) is refused here, naming the file
    // and the field.
    void onLoaded() override;
};

class RoadCityDefinition : public engine::DataAsset {
    PP_TYPE_NAMED(RoadCityDefinition, engine::DataAsset, "RoadSort.RoadCityDefinition")
  public:
    // Stored as "id"; named apart from the object's own id.
    std::string cityId;
    // Shown in the completion title.
    std::string name;
    engine::AssetRef<engine::GameObject> environmentPrefab;
    CarBodyType carBodyType = CarBodyType::Van;
    // Unknown: none.
    CarBodyType specialCarBodyType = CarBodyType::Unknown;
    PedestrianBodyType specialPedestrianBodyType = PedestrianBodyType::Unknown;
    // What the special pedestrian wears.
    std::vector<engine::Handle<PedestrianAccessoryDefinition>> specialPedestrianAccessories;
    EmojiType specialPedestrianEmoji = EmojiType::Unknown;
    std::string specialPedestrianSpeechText;
    EmojiType specialPedestrianPickedUpEmoji = EmojiType::Unknown;

    static void describe(engine::TypeBuilder<RoadCityDefinition>& t) {
        t.field("id", &RoadCityDefinition::cityId)
            .field("name", &RoadCityDefinition::name)
            .field("environmentPrefab", &RoadCityDefinition::environmentPrefab)
            .field("carBodyType", &RoadCityDefinition::carBodyType)
            .field("specialCarBodyType", &RoadCityDefinition::specialCarBodyType)
            .field("specialPedestrianBodyType", &RoadCityDefinition::specialPedestrianBodyType)
            .field("specialPedestrianAccessories", &RoadCityDefinition::specialPedestrianAccessories)
            .field("specialPedestrianEmoji", &RoadCityDefinition::specialPedestrianEmoji)
            .field("specialPedestrianSpeechText", &RoadCityDefinition::specialPedestrianSpeechText)
            .field("specialPedestrianPickedUpEmoji", &RoadCityDefinition::specialPedestrianPickedUpEmoji);
    }
};

class RoadMapDefinition : public engine::DataAsset {
    PP_TYPE_NAMED(RoadMapDefinition, engine::DataAsset, "RoadSort.RoadMapDefinition")
  public:
    RoadLevelMap map;
    engine::AssetRef<RoadCityDefinition> city;
    // Set when the stored map was refused at load; the map is then left empty.
    bool rejected = false;

    static void describe(engine::TypeBuilder<RoadMapDefinition>& t) {
        t.field("map", &RoadMapDefinition::map).field("city", &RoadMapDefinition::city);
    }

  protected:
    // A map that cannot be built (RoadLevelMap::validate) is refused here, naming the file and the field.
    void onLoaded() override;
};

}  // namespace RoadSort
