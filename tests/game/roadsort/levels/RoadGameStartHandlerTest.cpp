/*
 * Checks how the start handler chooses between loading the stored level as usual and opening the
 * globe menu. The choice compares the stored level index with the number of tutorials: an index
 * within the tutorials leaves loading on start enabled, a later one disables it and moves to the
 * menu level through a transition. The second test looks at the cover which that transition puts
 * up.
 */
#include "game/roadsort/levels/RoadGameStartHandler.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDefinition.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/ui/UITransition.h"
#include "tests/game/support/FixedIndexStructure.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

// A level structure whose stored index the test sets.
using gametest::FixedIndexStructure;

TEST(RoadGameStartHandlerTest, TutorialIndexLoadsAsUsualLaterOnesOpenTheGlobe) {
    struct Case {
        int storedIndex;
        bool globe;
    };
    // Two tutorials are listed, so 1 and 2 are tutorials and 3 is the first index past them.
    // Testing 2 and 3 pins the boundary, and 9 shows that the distance beyond it does not matter.
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{9, true}}) {
        engine::LogCapture log;
        engine::Engine engine;
        auto* refs =
            engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_1");
        refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_2");
        refs->menuLevelDefinition = engine::GameObject::create("Globe")->addComponent<LevelDefinition>();
        engine::GameObject* object = engine::GameObject::create("GameManager");
        auto* structure = object->addComponent<FixedIndexStructure>();
        structure->index = c.storedIndex;
        auto* game = object->addComponent<GameManager>();
        game->levelStructure = structure;
        auto* handler = object->addComponent<RoadSort::RoadGameStartHandler>();
        // Discards messages from building the scene, so the count below covers startGame alone.
        log.clear();
        handler->startGame();
        EXPECT_EQ(game->loadLevelOnStart, !c.globe) << c.storedIndex;
        EXPECT_EQ(log.count("transitionToNextLevel"), c.globe ? 1u : 0u) << c.storedIndex;
    }
}

TEST(RoadGameStartHandlerTest, TheGlobeOpensBehindAnInstantCoverInTheGameOpeningColour) {
    engine::LogCapture log;
    engine::Engine engine;
    gametest::ScopedTemplate cover{"tests/roadsort/game_transition",
                                   [](engine::GameObject& root) { root.addComponent<UITransition>(); }};
    auto* prefabs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
    prefabs->gameTransition = PrefabRefs::Template(cover.path());
    auto* refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_1");
    refs->menuLevelDefinition = engine::GameObject::create("Globe")->addComponent<LevelDefinition>();
    engine::GameObject* object = engine::GameObject::create("GameManager");
    auto* structure = object->addComponent<FixedIndexStructure>();
    // One past the single tutorial, which is enough to open the globe.
    structure->index = 2;
    auto* game = object->addComponent<GameManager>();
    game->levelStructure = structure;
    game->gameOpenTransitionColor = engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
    object->addComponent<RoadSort::RoadGameStartHandler>()->startGame();
    const std::vector<UITransition*> covers = engine::findObjectsOfType<UITransition>();
    ASSERT_EQ(covers.size(), 1u);
    // Zero seconds to cover the screen, so no blend from the scene behind it is shown.
    EXPECT_FLOAT_EQ(covers[0]->transitionInDuration, 0.0f);
    EXPECT_EQ(covers[0]->color, game->gameOpenTransitionColor);
}

}  // namespace
