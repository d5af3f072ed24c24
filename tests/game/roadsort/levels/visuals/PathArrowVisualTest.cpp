/*
 * Checks when the arrows at a tutorial road's two ends exist, where they stand and when they are
 * hidden. The fixture supplies an arrow template, a list of two tutorials and a game manager whose
 * attained level comes from a settable index; makeVisualizer then lays the road and runs frames
 * until the visualizer has decided about its arrows. The tests drag along the road, move it out of
 * view or show the hint, and read the result through the visualizer's two arrow handles. The last
 * test needs no visualizer and sets up one arrow by hand on a group of a single part.
 */
#include "game/roadsort/levels/visuals/PathArrowVisual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/CarPathVisualizers.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/game/support/FixedIndexStructure.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using RoadSort::PathArrowVisual;

// A level structure whose stored index the test sets.
using gametest::FixedIndexStructure;

// A tutorial car road from (1, 1) to (1, 6) along x = 1, in a game of two tutorials whose attained level
// the test sets.
class PathArrowVisualTest : public ::testing::Test, public DrawableRoadTestScene {
  protected:
    PathArrowVisualTest()
        : arrowTemplate{"tests/path_arrow/arrow", [](engine::GameObject& root) {
                            // The arrow component needs its model assigned here, because the
                            // checks for visibility and height both go through arrow->arrow.
                            auto* arrow = root.addComponent<PathArrowVisual>();
                            arrow->arrow = engine::GameObject::create("Arrow", &root.transform())
                                               ->addComponent<engine::MeshRenderer>();
                        }} {
        // The references are filled in while the object is inactive, so that activation finds the
        // list and the arrow template complete.
        auto* refs = engine::GameObject::createInactive("Refs")->addComponent<RoadSort::RoadSortPrefRefs>();
        // The number of entries matters, not just their presence: the highest level that still
        // draws arrows is this count plus one.
        refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_1");
        refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_2");
        refs->pathArrowVisual = engine::AssetRef<engine::GameObject>(std::string(arrowTemplate.path()));
        refs->gameObject().setActive(true);
        engine::GameObject* manager = engine::GameObject::create("GameManager");
        structure = manager->addComponent<FixedIndexStructure>();
        manager->addComponent<GameManager>()->levelStructure = structure;
    }
    void makeVisualizer(int attainedLevel) {
        // The level is set before the visualizer exists, since whether arrows are made is settled
        // during the frames run below.
        structure->index = attainedLevel;
        road = makeRoad({1, 1}, {1, 6}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
        visualizer = engine::GameObject::create("PathVisualizer", &level->transform())
                         ->addComponent<RoadSort::TutorialTargetArrowCarPathVisualizer>();
        visualizer->paths = road.group;
        visualizer->board = board;
        frames(5);
    }
    // Asks for activity in the hierarchy, so a model under a hidden arrow object counts as not
    // shown. A missing arrow or model also gives false instead of being dereferenced.
    static bool shown(const RoadSort::PathArrowVisual* arrow) {
        return arrow && arrow->arrow && arrow->arrow->gameObject().activeInHierarchy();
    }

    gametest::ScopedTemplate arrowTemplate;
    FixedIndexStructure* structure = nullptr;
    Road road;
    RoadSort::TutorialTargetArrowCarPathVisualizer* visualizer = nullptr;
};

TEST_F(PathArrowVisualTest, ArrowsAreDrawnFromTheFirstLevelToJustPastTheTutorials) {
    struct Case {
        int attained;
        bool arrows;
    };
    // With two tutorials the arrows appear for levels 1 to 3. The cases sit on both sides of each
    // limit: 0 is just below, 1 the first, 3 = 2 + 1 the last and 4 just above.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.attained);
        structure->index = c.attained;
        makeVisualizer(c.attained);
        EXPECT_EQ(visualizer->canDrawArrows(), c.arrows);
        // Outside the range the arrows are absent altogether, not merely hidden.
        EXPECT_EQ(bool(visualizer->startPathArrowVisual), c.arrows);
        EXPECT_EQ(bool(visualizer->endPathArrowVisual), c.arrows);
        engine::destroy(&visualizer->gameObject());
        engine::destroy(&road.group->gameObject());
        frames(1);
    }
}

TEST_F(PathArrowVisualTest, EachArrowPointsOnFromItsPartAndHidesWhileThePartIsExtended) {
    makeVisualizer(1);
    // The raw pointers stay usable through the drags because an extended part only hides its
    // arrow; the object itself remains.
    PathArrowVisual* start = visualizer->startPathArrowVisual.get();
    PathArrowVisual* end = visualizer->endPathArrowVisual.get();
    ASSERT_TRUE(start && end);
    EXPECT_TRUE(shown(start) && shown(end));
    EXPECT_EQ(start->transform().position(), centre({1, 2})) << "the cell after the mid-start part";
    EXPECT_EQ(end->transform().position(), centre({1, 5})) << "the cell before the mid-end part";

    // Only the part that starts at (1, 1) grows, so the arrow at the far end must be unaffected.
    drag({{1, 1}, {1, 2}, {1, 3}});
    frames(1);
    EXPECT_FALSE(shown(start)) << "its part is extended";
    EXPECT_TRUE(shown(end));

    // Drawn back to where it was stored, the part shows its arrow again.
    drag({{1, 3}, {1, 2}, {1, 1}});
    frames(1);
    EXPECT_TRUE(shown(start));

    drag({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
    frames(1);
    EXPECT_FALSE(shown(start) || shown(end)) << "a connected road shows none";

    // Off camera the start arrow goes; the end arrow stays.
    visualizer->setObserved(false);
    frames(1);
    // The handle is asked here, not the pointer taken earlier: out of view the start arrow is
    // removed, so that pointer must not be used any more.
    EXPECT_FALSE(visualizer->startPathArrowVisual);
    EXPECT_TRUE(visualizer->endPathArrowVisual);
}

TEST_F(PathArrowVisualTest, ShowingTheDrawPathHintRaisesBothArrows) {
    // Level 1 lies inside the range that draws arrows, so both are there to be raised.
    makeVisualizer(1);
    std::vector<PathArrowVisual*> arrows{visualizer->startPathArrowVisual.get(),
                                         visualizer->endPathArrowVisual.get()};
    for (PathArrowVisual* arrow : arrows) {
        ASSERT_TRUE(arrow && arrow->arrow);
        // The height is checked before the hint as well; otherwise arrows that were raised from
        // the start would pass the test.
        EXPECT_LT(arrow->arrow->transform().localPosition().y, PathArrowVisual::kRaisedHeight);
    }
    // The handler is called directly with a null argument, so raising the arrows must not depend
    // on what is passed.
    visualizer->handleHintShown(nullptr);
    for (PathArrowVisual* arrow : arrows)
        EXPECT_FLOAT_EQ(arrow->arrow->transform().localPosition().y, PathArrowVisual::kRaisedHeight);
}

TEST_F(PathArrowVisualTest, ARoadOfOnePartNeverShowsAnArrow) {
    auto* group = engine::GameObject::create("OnePart", &level->transform())
                      ->addComponent<RoadSort::DrawablePathGroup>();
    group->board = board;
    // A single part has no second part to be joined with, so there is nothing for an arrow to
    // point towards.
    group->drawablePaths.emplace_back(makePart("Only", {{2, 2}}, true));
    auto* arrow = engine::GameObject::create("Arrow", &level->transform())->addComponent<PathArrowVisual>();
    arrow->arrow =
        engine::GameObject::create("Model", &arrow->transform())->addComponent<engine::MeshRenderer>();
    // Board, part, model and group are all in place before the forced initialisation, which has no
    // visualizer to supply them.
    arrow->group = group;
    arrow->forceInitialize();
    frames(5);
    EXPECT_FALSE(arrow->gameObject().activeSelf());
}

}  // namespace
