// A game element of road sorting introduced at a fixed level index (tunnels, bus stops, cities): the
// feature manager advertises it after each completed level from `levelAtWhichToStartAdvertisingFeature`
// on, and the level `levelAtWhichFeatureIsFirstUsed` is the first to use it. Indexes are the game
// manager's stored, 1-based level index.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/field_codec.h"

namespace RoadSort {

struct RoadFeature {
    int levelAtWhichToStartAdvertisingFeature = 0;
    int levelAtWhichFeatureIsFirstUsed = 0;
    std::string id;
    // Shown on the promotion screen.
    std::string title;
    std::shared_ptr<engine::Sprite> sprite;

    static void describe(engine::StructBuilder<RoadFeature>& b) {
        b.field("levelAtWhichToStartAdvertisingFeature", &RoadFeature::levelAtWhichToStartAdvertisingFeature)
            .field("levelAtWhichFeatureIsFirstUsed", &RoadFeature::levelAtWhichFeatureIsFirstUsed)
            .field("id", &RoadFeature::id)
            .field("title", &RoadFeature::title)
            .field("sprite", &RoadFeature::sprite);
    }
};

}  // namespace RoadSort
