/*
 * Checks that registering the core types gives the game's layer numbers their names in the
 * engine's layer table, and that the engine's own names survive it.
 */
#include "game/core/GameLayers.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/core/RegisterCoreTypes.h"

namespace {

struct NamedLayer {
    const char* name;
    int layer;
};

TEST(GameLayers, AreNamedWhenTheCoreTypesAreRegistered) {
    // The names are set by this call, so it has to come before the lookups.
    game::registerCoreTypes();
    for (NamedLayer named : {NamedLayer{"BottomCell", game::GameLayers::kBottomCell},
                             NamedLayer{"HexaColumn", game::GameLayers::kHexaColumn},
                             NamedLayer{"Board", game::GameLayers::kBoard},
                             NamedLayer{"InvisibleToCar", game::GameLayers::kInvisibleToCar},
                             NamedLayer{"EnemyCharacter", game::GameLayers::kEnemyCharacter}}) {
        // Looking up both ways shows that the number and the name belong to each other, not just
        // that each is known.
        EXPECT_EQ(engine::Layers::nameToLayer(named.name), named.layer) << named.name;
        EXPECT_EQ(engine::Layers::name(named.layer), named.name);
    }
    // The engine's own names stay.
    EXPECT_EQ(engine::Layers::nameToLayer("UI"), 5);
}

}  // namespace
