// The shipped tutorial hand of the tap level and the goal pointer of the runner levels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/ui/TutorialPointers.h"
#include "game/util/TransformUtils.h"

namespace {

// How many levels below the prefab root the search may go; a pointer nested deeper would count as
// absent.
constexpr int kDepth = 10;

template <class T>
std::vector<T*> allIn(engine::GameObject& prefab) {
    std::vector<T*> found;
    TransformUtils::findAll<T>(&prefab.transform(), found, kDepth, true);
    return found;
}

// Call it only while an Engine exists, as both tests do by creating one first.
engine::GameObject* loaded(const char* path) {
    return engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
}

TEST(TutorialPointersContentTest, TheTapLevelsHandTracesAFigureEightWithoutCatchingTheTap) {
    // Declared before the engine, so it captures from the engine's start and is destroyed after
    // it.
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* level = loaded("levels/tap_to_complete");
    ASSERT_TRUE(level);
    const std::vector<MoveAroundTutorial*> hands = allIn<MoveAroundTutorial>(*level);
    // Must be an ASSERT, because the lines below index the first element.
    ASSERT_EQ(hands.size(), 1u);
    engine::Image* hand = hands[0]->hand.get();
    ASSERT_TRUE(hand);
    // The hand is drawn over the level, so as a raycast target it could take the tap meant for
    // what lies under it.
    EXPECT_FALSE(hand->raycastTarget);
    // A time scale of 0 would freeze the hand, and a zero in either scale would flatten the figure
    // to a line.
    EXPECT_GT(hands[0]->timeScale, 0);
    EXPECT_GT(hands[0]->scale.x, 0);
    EXPECT_GT(hands[0]->scale.y, 0);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

TEST(TutorialPointersContentTest, EachRunnerLevelPointsAtItsGoalWithoutCatchingTouches) {
    engine::LogCapture log;
    engine::Engine engine;
    for (const char* path : {"levels/runner_dash", "levels/runner_home"}) {
        SCOPED_TRACE(path);
        engine::GameObject* level = loaded(path);
        ASSERT_TRUE(level);
        const std::vector<ImageTrackingWorldObjectOnScreenBounds*> pointers =
            allIn<ImageTrackingWorldObjectOnScreenBounds>(*level);
        ASSERT_EQ(pointers.size(), 1u);
        // Both references are asserted before they are dereferenced; a failure here ends the whole
        // test, so the second level is then not checked.
        ASSERT_TRUE(pointers[0]->image.get());
        EXPECT_FALSE(pointers[0]->image->raycastTarget);
        ASSERT_TRUE(pointers[0]->worldObject.get());
        EXPECT_EQ(pointers[0]->worldObject->gameObject().name(), "Goal");
    }
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

}  // namespace
