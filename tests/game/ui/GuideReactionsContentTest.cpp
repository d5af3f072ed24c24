// The shipped reactions of the guide levels, the HUD's finger hint and the runner levels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/FingerHintUI.h"
#include "game/guidepoints/LeftRightRunnerGuidePoint.h"
#include "game/guidepoints/OrProgressTrigger.h"
#include "game/guidepoints/ProgressListener.h"
#include "game/guidepoints/ProgressProviderTrigger.h"
#include "game/guidepoints/ProgressSpeedTrigger.h"
#include "game/guidepoints/TouchEventTriggers.h"
#include "game/guidepoints/VicinityProgressProvider.h"
#include "game/util/TransformUtils.h"

namespace {

// Shared by all searches through allIn, so the exact counts below hold for parts found within this
// depth.
constexpr int kDepth = 10;

template <class T>
std::vector<T*> allIn(engine::GameObject& prefab) {
    std::vector<T*> found;
    TransformUtils::findAll<T>(&prefab.transform(), found, kDepth, true);
    return found;
}

// Hands back the loaded prefab itself. The tests neither instantiate it nor run a frame, so they
// read the wiring as the content stores it.
engine::GameObject& loaded(const char* path) {
    engine::GameObject* prefab =
        engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
    EXPECT_TRUE(prefab) << path;
    return *prefab;
}

// For each level this asks for at least one halfway window and exactly one each of the either-or
// trigger, speed trigger, progress listener and drag-axis trigger. Adding a second of the latter
// four to a level's content fails the count, even if it is wired properly.
TEST(GuideReactionsContentTest, EachGuideLevelWiresItsTriggersListenersAndDragAxisToEffects) {
    engine::LogCapture log;
    engine::Engine engine;
    for (const char* path :
         {"levels/guide_basket", "levels/guide_lever", "levels/guide_apples", "levels/guide_bell"}) {
        engine::GameObject& level = loaded(path);
        // Gathered with |=, so one matching window is enough, while the provider check in the loop
        // applies to every window.
        bool halfway = false;
        for (ProgressProviderTrigger* window : allIn<ProgressProviderTrigger>(level)) {
            EXPECT_TRUE(window->progressProvider.get()) << path;
            // Exact comparison works because 0.5 and 0.25 are powers of two, which a float holds
            // without rounding. A window at 0.5 with range 0.3 would not count, nor would one
            // whose listeners are empty.
            halfway |= window->progress == 0.5f && window->progressRange == 0.25f &&
                       window->listeners.callCount() > 0;
        }
        EXPECT_TRUE(halfway) << path << ": a window from 0.5 over 0.25 switching an effect";
        const std::vector<OrProgressTrigger*> either = allIn<OrProgressTrigger>(level);
        // An ASSERT because element 0 is read next; a wrong count ends the whole test, leaving the
        // remaining levels unchecked.
        ASSERT_EQ(either.size(), 1u) << path;
        EXPECT_GT(either[0]->listeners.callCount(), 0u);
        // Searched from the either-or trigger's own object, not the level, so windows elsewhere in
        // the level do not add to the two.
        EXPECT_EQ(allIn<ProgressProviderTrigger>(either[0]->gameObject()).size(), 2u) << path;
        const std::vector<ProgressSpeedTrigger*> fast = allIn<ProgressSpeedTrigger>(level);
        ASSERT_EQ(fast.size(), 1u) << path;
        EXPECT_TRUE(fast[0]->progressProvider.get());
        EXPECT_GT(fast[0]->maxProgressPerTenthOfSecond, 0);
        const std::vector<ProgressListener*> blend = allIn<ProgressListener>(level);
        ASSERT_EQ(blend.size(), 1u) << path;
        EXPECT_TRUE(blend[0]->progressProvider.get());
        EXPECT_GT(blend[0]->listeners.callCount(), 0u);
        const std::vector<TriggerEventOnTouchAxisMoved*> drag = allIn<TriggerEventOnTouchAxisMoved>(level);
        ASSERT_EQ(drag.size(), 1u) << path;
        EXPECT_GT(drag[0]->listeners.callCount(), 0u);
    }
    // The capture began before the first load, so a line of any level logged while loading fails
    // the test.
    EXPECT_TRUE(log.lines().empty());
}

TEST(GuideReactionsContentTest, TheLevelHudOffersTheFingerHintWithItsButtonAndFinger) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject& hud = loaded("templates/ui/level_hud");
    const FingerHintUI* hint = hud.getComponent<FingerHintUI>();
    ASSERT_TRUE(hint);
    ASSERT_TRUE(hint->fingerHintButton.get());
    // Asks for the button's own active flag, which must be stored as off in the template.
    EXPECT_FALSE(hint->fingerHintButton->gameObject().activeSelf()) << "offered later";
    ASSERT_TRUE(hint->fingerImage.get());
    EXPECT_TRUE(log.lines().empty());
}

TEST(GuideReactionsContentTest, EachRunnerLevelMeasuresItsRunnerAgainstAGoal) {
    engine::LogCapture log;
    engine::Engine engine;
    for (const char* path : {"levels/runner_dash", "levels/runner_home"}) {
        engine::GameObject& level = loaded(path);
        const std::vector<LeftRightRunnerGuidePoint*> runners = allIn<LeftRightRunnerGuidePoint>(level);
        ASSERT_EQ(runners.size(), 1u) << path;
        const engine::Transform* body = runners[0]->controlPoint.get();
        ASSERT_TRUE(body) << path;
        EXPECT_GT(runners[0]->movementSpeed, 0);
        bool measured = false;
        // Compares transform pointers: a provider counts only if it moves the very object the
        // runner controls and also has a target. One such provider is enough, and others may
        // measure something else.
        for (const VicinityProgressProvider* measure : allIn<VicinityProgressProvider>(level))
            measured |= measure->movedObject.get() == body && measure->target.get();
        EXPECT_TRUE(measured) << path;
    }
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
